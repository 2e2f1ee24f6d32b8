out.cpp: \
  in.c \
  a.h \
  inc/b.h

a.h:

inc/b.h:
