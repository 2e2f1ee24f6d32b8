#define S "Ä ß!" 
#define Q(x) "x" x 
S Q(ß) T
#define S "Ä ß!" 
