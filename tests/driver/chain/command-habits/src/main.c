/* Code shared with a PC build: PC is a name here, and the kit's macro says who builds it. */
struct cpu {
    int PC;
    int SP;
};

struct cpu core;

int main() {
    core.PC = 0x100;
#ifdef __GBKIT__
#if __GBKIT__ >= 100
    core.SP = 7;
#else
    core.SP = 1;
#endif
#else
    core.SP = 2;
#endif
#ifdef DEBUG
    core.SP = core.SP + 10;
#endif
    return core.SP + (core.PC == 0x100 ? 20 : 0);
}
