/* An inline declaration without the definition: another file's thrice answers it. */
inline int thrice(int x);
int main(void) { return thrice(2); }
