# The second table of bench/run: what the kit's code costs on the GameBoy (sourced, not run).
# Needs $bin, $kit, $KIT_LINK_BASES, $work, $root, built(), note() and add_target_row from bench/run.

chain_tools=(prendu molvex okrand felvor ruskan gbrun)

# missing_tools TOOLS...: "n/a: X not built" for the first tool (or the run-time) not built.
missing_tools() {
    local tool
    for tool in "$@"; do
        built "$tool" || {
            echo "n/a: $tool not built"
            return
        }
    done
    [ -f "$kit/lib/hovrel.rel" ] || echo "n/a: lib/hovrel.rel not built"
}

# build_cart DIR SOURCES...: links the sources (C or assembly, in DIR) after the run-time object
# into DIR/cart.gb, with the commands the driver runs; molvex also gets $cart_molvex_flags,
# felvor $cart_felvor_flags (-r511 for a banked link) and ruskan $cart_ruskan_flags.
# Its log is DIR/build.log.
build_cart() {
    local dir=$1 src base
    shift
    (
        cd "$dir" || exit 1
        : >link.lst
        for src in "$@"; do
            base=${src%.*}
            case "$src" in
            *.c) prendu "$base.c" "$base.cpp" && molvex ${cart_molvex_flags:-} "$base.cpp" && okrand -lo "$base.s" ;;
            *) okrand -lo "$src" ;;
            esac >>build.log 2>&1 || exit 1
            echo "$base.rel" >>link.lst
        done
        echo "# End" >>link.lst
        felvor -im ${cart_felvor_flags:-} $KIT_LINK_BASES cart.ihx "$kit/lib/hovrel.rel" @link.lst \
            >>build.log 2>&1 &&
            ruskan ${cart_ruskan_flags:-} cart.gb cart.ihx >>build.log 2>&1
    )
}

# run_cart DIR [GBRUN_OPTIONS...]: runs DIR/cart.gb; sets r_cycles, r_frames and r_status.
run_cart() {
    local dir=$1 out
    shift
    out=$(gbrun --cycles "$@" "$dir/cart.gb" 2>"$dir/gbrun.err")
    r_status=$?
    r_cycles=$(sed -n 's/^cycles: *//p' <<<"$out")
    r_frames=$(sed -n 's/^frames: *//p' <<<"$out")
}

# The operand table: the edges of 16-bit arithmetic, both signs mixed.
operands=(0 1 -1 2 255 256 32767 -32768 -7 1000)
shift_counts=(0 1 2 7 8 15 16 17)
byte_operands=(0 1 127 128 255)
# For the long routines: the edges of 32 bits and of its halves, both signs, large and small.
long_operands=(0 1 -1 1000 0x7FFFFFFF -2147483648 0xFFFF 0x10000 -1000000 0x12345678)
long_shift_counts=(0 1 7 8 15 16 17 24 31 32)

# long_load REGISTER_PAIR_HIGH REGISTER_PAIR_LOW VALUE: the lines that load a long.
long_load() {
    printf '\tLD\t%s,#%d\n\tLD\t%s,#%d\n' "$1" $((($3 >> 16) & 0xFFFF)) "$2" $(($3 & 0xFFFF))
}
# long_push VALUE: the lines that push a long as the compiler does, high word first.
long_push() {
    printf '\tLD\tHL,#%d\n\tPUSH\tHL\n\tLD\tHL,#%d\n\tPUSH\tHL\n' \
        $((($1 >> 16) & 0xFFFF)) $(($1 & 0xFFFF))
}
# long_call ROUTINE CALL? BYTES: the call of a routine that removes BYTES of operands from the
# stack. The baseline removes them itself with an ADD SP; the program with the call runs
# ADD SP,#0, which takes as long, so the difference stays the routine with its CALL and RET.
long_call() {
    if [ "$2" = 1 ]; then
        printf '\tCALL\t%s\n\tADD\tSP,#0\n' "$1"
    else
        printf '\tADD\tSP,#%d\n' "$3"
    fi
}

# routine_source ROUTINE CALLS?: the assembly of a program that runs ROUTINE over the operand
# table; with CALLS=0 it loads the same operands but makes no call, which gives the baseline.
# The difference is the routine with its CALL and RET.
# Prints the source on standard output and the number of calls on file descriptor 3.
routine_source() {
    local routine=$1 call=$2 a b n=0 line
    printf '\t.module\tbench\n\t.globl\t_main\n\t.area\t_BSS\ncell:\t.ds\t4\n\t.area\t_CODE\n'
    # The display goes off in the vertical blank first: with it on, the exit record waits for
    # a frame to end, which would hide the difference.
    printf '_main:\n\tLDH\tA,(0x44)\n\tCP\t#144\n\tJR\tC,_main\n\tXOR\tA\n\tLDH\t(0x40),A\n'
    case "$routine" in
    .neg | .com | .lneg | .bool | .lsxt | .lzxt)
        for a in "${operands[@]}"; do
            printf '\tLD\tHL,#%s\n' "$a"
            [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
            n=$((n + 1))
        done
        ;;
    .sxt)
        for a in "${byte_operands[@]}"; do
            printf '\tLD\tA,#%s\n' "$a"
            [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
            n=$((n + 1))
        done
        ;;
    .gchar | .gint | .lget)
        for a in "${operands[@]}"; do
            printf '\tLD\tHL,#cell\n'
            [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
            n=$((n + 1))
        done
        ;;
    .pchar | .pint)
        for a in "${operands[@]}"; do
            printf '\tLD\tDE,#cell\n\tLD\tHL,#%s\n' "$a"
            [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
            n=$((n + 1))
        done
        ;;
    .asr | .asl)
        for a in "${operands[@]}"; do
            for b in "${shift_counts[@]}"; do
                printf '\tLD\tDE,#%s\n\tLD\tHL,#%s\n' "$a" "$b"
                [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
                n=$((n + 1))
            done
        done
        ;;
    .case)
        # Eight cases and the default; each jump has a table of its own that leads back. The
        # baseline pops the table address instead, so the figure is the jump and the routine
        # less one POP (12 cycles).
        for a in 1 2 3 4 5 6 7 8 9; do
            printf '\tLD\tHL,#tab%s\n\tPUSH\tHL\n\tLD\tHL,#%s\n' "$a" "$a"
            if [ "$call" = 1 ]; then printf '\tJP\t.case\n'; else printf '\tPOP\tHL\n'; fi
            printf 'back%s:\n' "$a"
            n=$((n + 1))
        done
        ;;
    .lminus | .lcom | .llneg | .lbool | .linc | .ldec)
        for a in "${long_operands[@]}"; do
            long_load DE HL "$a"
            [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
            n=$((n + 1))
        done
        ;;
    .lput)
        for a in "${long_operands[@]}"; do
            printf '\tLD\tHL,#cell\n\tPUSH\tHL\n'
            long_load DE HL "$a"
            long_call "$routine" "$call" 2
            n=$((n + 1))
        done
        ;;
    .lasl | .lasr | .llsr)
        for a in "${long_operands[@]}"; do
            for b in "${long_shift_counts[@]}"; do
                long_push "$a"
                printf '\tLD\tHL,#%s\n' "$b"
                long_call "$routine" "$call" 4
                n=$((n + 1))
            done
        done
        ;;
    .ladd | .lsub | .lmul | .ldiv | .lmod | .ludiv | .lumod | .land | .lor | .lxor | .leq | .lne | \
        .llt | .lle | .lgt | .lge | .lult | .lule | .lugt | .luge)
        for a in "${long_operands[@]}"; do
            for b in "${long_operands[@]}"; do
                long_push "$a"
                long_load DE HL "$b"
                long_call "$routine" "$call" 4
                n=$((n + 1))
            done
        done
        ;;
    *)
        for a in "${operands[@]}"; do
            for b in "${operands[@]}"; do
                printf '\tLD\tDE,#%s\n\tLD\tHL,#%s\n' "$a" "$b"
                [ "$call" = 1 ] && printf '\tCALL\t%s\n' "$routine"
                n=$((n + 1))
            done
        done
        ;;
    esac
    printf '\tLD\tHL,#0\n\tRET\n'
    if [ "$routine" = .case ]; then
        printf '\t.area\t_DATA\n'
        for a in 1 2 3 4 5 6 7 8 9; do
            printf 'tab%s:\n' "$a"
            for b in 2 4 6 8 1 3 5 7; do printf '\t.dw\t%s,back%s\n' "$b" "$a"; done
            printf '\t.dw\tback%s,0\n' "$a"
        done
    fi
    echo "$n" >&3
}

bench_routines() {
    local missing routine dir calls with without
    missing=$(missing_tools okrand felvor ruskan gbrun)
    if [ -n "$missing" ]; then
        add_target_row "run-time routines" "-" "-" "-" "-" "-" "$missing"
        return
    fi
    note "run-time routines: cycles over the operand table"
    for routine in .gchar .gint .pchar .pint .sxt .sub .mul .div .udiv .or .and .xor .asr .asl \
        .eq .ne .lt .le .gt .ge .ult .ule .ugt .uge .neg .com .lneg .bool .case \
        .ladd .lsub .lmul .ldiv .lmod .ludiv .lumod .land .lor .lxor .lasl .lasr .llsr \
        .leq .lne .llt .lle .lgt .lge .lult .lule .lugt .luge \
        .lminus .lcom .llneg .lbool .linc .ldec .lget .lput .lsxt .lzxt; do
        dir="$work/routine$routine"
        mkdir -p "$dir/with" "$dir/without"
        routine_source "$routine" 1 >"$dir/with/bench.s" 3>"$dir/calls"
        routine_source "$routine" 0 >"$dir/without/bench.s" 3>/dev/null
        calls=$(cat "$dir/calls")
        if ! build_cart "$dir/with" bench.s || ! build_cart "$dir/without" bench.s; then
            add_target_row "$routine" "$calls" "$calls" "-" "-" "-" "failed to build"
            sed 's/^/    /' "$dir/with/build.log" | head -n 5 >&2
            continue
        fi
        run_cart "$dir/without"
        without=$r_cycles
        run_cart "$dir/with"
        with=$r_cycles
        if [ "$r_status" != 0 ] || [ -z "$with" ] || [ -z "$without" ]; then
            add_target_row "$routine" "$calls" "$calls" "-" "-" "-" "gbrun status $r_status"
            continue
        fi
        add_target_row "$routine" "$(operand_text "$routine")" "$calls" "$((with - without))" \
            "$(awk -v d=$((with - without)) -v n="$calls" 'BEGIN { printf "%.1f", d / n }')" "-" ok
        routine_cycles+=("$routine $(awk -v d=$((with - without)) -v n="$calls" 'BEGIN { printf "%.0f", d / n }')")
    done
}

operand_text() {
    case "$1" in
    .neg | .com | .lneg | .bool | .gchar | .gint | .pchar | .pint | .lsxt | .lzxt | .lget)
        echo "${#operands[@]} values"
        ;;
    .sxt) echo "${#byte_operands[@]} bytes" ;;
    .asr | .asl) echo "${#operands[@]} x ${#shift_counts[@]} counts" ;;
    .case) echo "8 cases + default" ;;
    .lminus | .lcom | .llneg | .lbool | .linc | .ldec | .lput) echo "${#long_operands[@]} longs" ;;
    .lasl | .lasr | .llsr) echo "${#long_operands[@]} longs x ${#long_shift_counts[@]} counts" ;;
    .ladd | .lsub | .lmul | .ldiv | .lmod | .ludiv | .lumod | .land | .lor | .lxor | .leq | .lne | \
        .llt | .lle | .lgt | .lge | .lult | .lule | .lugt | .luge)
        echo "${#long_operands[@]} x ${#long_operands[@]} long pairs"
        ;;
    *) echo "${#operands[@]} x ${#operands[@]} pairs" ;;
    esac
}

# bank_call_source KIND: a program that makes 200 calls of a function at 4000 that only
# returns, each with two arguments: KIND plain calls it, near through a trampoline into bank 1
# from bank 2, far the same from bank 0x101 (the controller's high byte changes both ways), same
# from bank 1 itself (a pointer to a function of the bank mapped), and none makes no call, the
# baseline. A cartridge of 32 KB maps its one bank at 4000 whatever is
# asked, and the run-time's work is the same on every controller.
bank_call_source() {
    local kind=$1 i caller_bank
    printf '\t.module\tbench\n\t.globl\t_main, _set_rom_bank, .bank_call\n\t.area\t_CODE\n'
    printf 't_bank:\tLD\tDE,#1\n\tLD\tHL,#f_ret\n\tJP\t.bank_call\n'
    printf '_main:\n\tLDH\tA,(0x44)\n\tCP\t#144\n\tJR\tC,_main\n\tXOR\tA\n\tLDH\t(0x40),A\n'
    # The caller's bank, set in every kind so that the baseline holds this call too.
    case "$kind" in
    near) caller_bank=2 ;;
    far) caller_bank=0x101 ;;
    *) caller_bank=1 ;;
    esac
    printf '\tLD\tHL,#%s\n\tPUSH\tHL\n\tCALL\t_set_rom_bank\n\tPOP\tHL\n' "$caller_bank"
    for ((i = 0; i < bank_calls; i++)); do
        printf '\tPUSH\tHL\n\tPUSH\tHL\n\tLD\tA,#2\n'
        case "$kind" in
        plain) printf '\tCALL\tf_ret\n' ;;
        near | far | same) printf '\tCALL\tt_bank\n' ;;
        esac
        printf '\tADD\tSP,#4\n'
    done
    printf '\tLD\tHL,#0\n\tRET\n\t.area\t_FAR (ABS)\n\t.org\t0x4000\nf_ret:\tRET\n'
}

# bank_stub_sources DIR KIND: the same 200 calls from code of a switchable bank, linked as a
# banked ROM of 8 MB: KIND stub calls a function of another bank through the stub the linker
# makes for the call (bank 2 to bank 1), stub_far the same from bank 0x101 (the high byte
# changes both ways), plain one of its own bank, none makes no call. main, at home, calls the
# loop once; that call is in the baseline.
bank_stub_sources() {
    local dir=$1 kind=$2 i caller=2 callee=1
    case "$kind" in
    stub_far) caller=257 ;;
    plain | none) callee=2 ;;
    esac
    printf '	.module	main
	.globl	_main, _loop
	.area	_HOME
	.area	_CODE
' >"$dir/main.s"
    printf '_main:
	LDH	A,(0x44)
	CP	#144
	JR	C,_main
	XOR	A
	LDH	(0x40),A
' >>"$dir/main.s"
    printf '	CALL	_loop
	LD	HL,#0
	RET
' >>"$dir/main.s"
    printf '	.module	callee
	.globl	_f
	.area	_CODE_%s
_f:	RET
' "$callee" >"$dir/callee.s"
    {
        printf '	.module	caller
	.globl	_loop, _f
	.area	_CODE_%s
_loop:
' "$caller"
        for ((i = 0; i < bank_calls; i++)); do
            printf '	PUSH	HL
	PUSH	HL
	LD	A,#2
'
            [ "$kind" = none ] || printf '	CALL	_f
'
            printf '	ADD	SP,#4
'
        done
        printf '	RET
'
    } >"$dir/caller.s"
}

# bank_cart_cycles ROW DIR SOURCES...: builds and runs DIR's cartridge for r_cycles; a build or
# a run that fails gives ROW its reason, and the status 1.
bank_cart_cycles() {
    local row=$1 dir=$2
    shift 2
    if ! build_cart "$dir" "$@"; then
        add_target_row "$row" "-" "-" "-" "-" "-" "failed to build"
        return 1
    fi
    run_cart "$dir"
    if [ "$r_status" != 0 ] || [ -z "$r_cycles" ]; then
        add_target_row "$row" "-" "-" "-" "-" "-" "gbrun status $r_status"
        return 1
    fi
}

# bench_bank_calls: the cycles of a call across ROM banks through the trampoline the linker
# makes, against a plain CALL and RET: one row each, the extra cycles over the plain call in the
# result column.
bank_calls=200
bank_call_extra=""
bench_bank_calls() {
    local missing kind dir without plain="" per
    missing=$(missing_tools okrand felvor ruskan gbrun)
    if [ -n "$missing" ]; then
        add_target_row "call across banks" "-" "-" "-" "-" "-" "$missing"
        return
    fi
    note "calls across banks: through a trampoline against a plain call"
    for kind in none plain near far same; do
        dir="$work/bank_call_$kind"
        mkdir -p "$dir"
        bank_call_source "$kind" >"$dir/bench.s"
        bank_cart_cycles "call across banks ($kind)" "$dir" bench.s || return
        if [ "$kind" = none ]; then
            without=$r_cycles
            continue
        fi
        per=$(((r_cycles - without) / bank_calls))
        case "$kind" in
        plain)
            plain=$per
            add_target_row "CALL + RET (plain)" "2 arguments" "$bank_calls" "$((r_cycles - without))" "$per" "-" ok
            ;;
        near)
            bank_call_extra=$((per - plain))
            add_target_row "call across banks (trampoline)" "2 arguments" "$bank_calls" "$((r_cycles - without))" "$per" "-" \
                "ok, +$((per - plain)) over plain"
            ;;
        far)
            add_target_row "call across banks (trampoline), bank >= 256" "2 arguments" "$bank_calls" "$((r_cycles - without))" \
                "$per" "-" "ok, +$((per - plain)) over plain"
            ;;
        same)
            add_target_row "call by trampoline, bank mapped" "2 arguments" "$bank_calls" "$((r_cycles - without))" \
                "$per" "-" "ok, +$((per - plain)) over plain"
            ;;
        esac
    done
    bench_bank_stubs
}

# bench_bank_stubs: calls from one switchable bank into another, through the stub of each call,
# in a real banked ROM; the rows before measure the trampoline (calls from bank 0 and through
# pointers).
bank_stub_extra=""
bench_bank_stubs() {
    local kind dir without plain="" per
    for kind in none plain stub stub_far; do
        dir="$work/bank_stub_$kind"
        mkdir -p "$dir"
        bank_stub_sources "$dir" "$kind"
        cart_felvor_flags=-r511 cart_ruskan_flags="--mbc=mbc5 --rom=8192" \
            bank_cart_cycles "call from bank to bank ($kind)" "$dir" main.s callee.s caller.s || return
        if [ "$kind" = none ]; then
            without=$r_cycles
            continue
        fi
        per=$(((r_cycles - without) / bank_calls))
        case "$kind" in
        plain) plain=$per ;;
        stub)
            bank_stub_extra=$((per - plain))
            add_target_row "call from bank to bank (its stub)" "2 arguments" "$bank_calls" \
                "$((r_cycles - without))" "$per" "-" "ok, +$((per - plain)) over plain"
            ;;
        stub_far)
            add_target_row "call from bank to bank, bank >= 256" "2 arguments" "$bank_calls" \
                "$((r_cycles - without))" "$per" "-" "ok, +$((per - plain)) over plain"
            ;;
        esac
    done
}
