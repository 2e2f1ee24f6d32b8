"LONGNAME=/* open
int x = LONGNAME;
