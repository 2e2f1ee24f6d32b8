/* MS stays as plain text in the expected output, and __FILE__ becomes an empty string. */
int a = MS;
__FILE__
