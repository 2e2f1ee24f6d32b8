/* Declares a different name from the other q.h, so the output tells which was found. */
int q_sys;
