/* X is not defined here, so each #else branch is active and holds the next group: 31 pairs nest,
   and the #ifndef opens level 32. */
before
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifdef X
#else
#ifndef X
