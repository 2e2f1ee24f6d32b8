o\ b/$$x\#.rel: \
  in.c \
  a.h \
  inc/b.h
