/* A minimal valid declaration, so the text itself gives no cause for an error. */
int a;
