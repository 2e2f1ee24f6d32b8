/*
 * Two unknown directives, #foo and #bar, stand before valid text, so there is more than one error.
 */
#foo
#bar
int a;
