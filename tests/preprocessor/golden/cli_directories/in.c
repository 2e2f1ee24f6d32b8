#include <sys>
