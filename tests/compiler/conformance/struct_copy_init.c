/* structures initialised from others, arrays of structures with strings */
struct person { char name[8]; int age; };
struct person people[] = {{"ann", 30}, {"bob", 25}};
/* p is local, but returning it copies the whole struct, name array included. */
struct person make(void) { struct person p = {"cy", 5}; return p; }
int main(void)
{
    struct person a = people[1];
    struct person b = make();
    if (a.age != 25 || a.name[0] != 'b') return 1;
    if (b.age != 5 || b.name[1] != 'y' || b.name[2] != 0) return 2;
    /* The initialiser list sets the length of people, here two elements. */
    if (sizeof people / sizeof people[0] != 2) return 3;
    if (people[0].name[2] != 'n') return 4;
    return 0;
}
