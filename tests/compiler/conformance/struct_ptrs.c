/* linked structures, self-referential pointers, -> chains */
struct node { int val; struct node *next; };
struct node pool[4];

int length(struct node *n) { int k = 0; for (; n; n = n->next) k++; return k; }
/* The recursion ends at the null pointer, which adds 0. */
int total(struct node *n) { return n ? n->val + total(n->next) : 0; }

int main(void)
{
    int i;
    struct node *head = 0;
    for (i = 0; i < 4; i++) {
        pool[i].val = i + 1;
        /* Each node goes in front of the previous head, so the list runs 4, 3, 2, 1. */
        pool[i].next = head;
        head = &pool[i];
    }
    if (length(head) != 4) return 1;
    if (total(head) != 10) return 2;
    if (head->val != 4 || head->next->next->val != 2) return 3;
    /* Unlinks the node holding 2, leaving 4, 3, 1 with a total of 8. */
    head->next->next = head->next->next->next;
    if (total(head) != 8) return 4;
    if ((*head).val != 4) return 5;
    return 0;
}
