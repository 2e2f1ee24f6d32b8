/* Equal to the source, so a run that wrote over its input would not match. */
int a;
