/* Lies in the include directory, so default_dir shows that this place is searched too. */
int default_dir;
