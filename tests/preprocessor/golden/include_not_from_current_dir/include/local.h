/* Declares one int for the source that includes it. */
int local;
