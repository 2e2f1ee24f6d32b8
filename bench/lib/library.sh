# The library's copies, fills and string functions against the best loop by hand, measured
# side by side in one run (sourced, not run). Needs build_cart and run_cart
# (bench/lib/emulator.sh), missing_tools, $work and note().
#
# With the display off, a cartridge runs a case ROUNDS times; its cycles less those of the same
# cartridge without the case, over ROUNDS and the case's bytes, give cycles a byte (or a
# character), the call with its arguments included. With the display on, a cartridge starts a
# copy of 1, 2, ... tiles (or map rows of 20) at the beginning of a vertical blank and its exit
# value is the most that returned within that blank; or it starts one copy there and times it
# until it returns.

library_rows=()
LIB_ROUNDS=10

# lib_source BODY: a cartridge whose main switches the display off in the vertical blank and
# runs BODY (lines separated by ';') LIB_ROUNDS times. buf is 4 KB of work RAM from a page's
# start, text a string of 100 characters.
lib_source() {
    cat <<ASM
	.module	bench
	.globl	_main, _memset, _memcpy, _strlen, _strcpy, _strcmp, _set_tiles, _set_bkg_map
	.globl	_set_bkg_submap
	.area	_BSS
space:	.ds	4096+256
rounds:	.ds	1
	.area	_DATA
text:	.ascii	"0123456789012345678901234567890123456789012345678901234567890123456789"
	.asciz	"012345678901234567890123456789"
	.area	_CODE
_main:
	ldh	a,(0x44)
	cp	#144
	jr	c,_main
	xor	a
	ldh	(0x40),a
	ld	a,#$LIB_ROUNDS
	ld	(rounds),a
again:
$(tr ';' '\n' <<<"$1" | sed 's/^/\t/')
	ld	a,(rounds)
	dec	a
	ld	(rounds),a
	jp	nz,again
	ld	hl,#0
	ret
ASM
    cat "$root/bench/lib/library_hand.s"
}

# lib_cycles NAME BODY: sets l_cycles to the cycles of BODY once (less the empty cartridge).
lib_cycles() {
    local dir=$work/library-$1
    l_cycles=""
    mkdir -p "$dir/with" "$dir/without"
    lib_source "$2" >"$dir/with/bench.s"
    lib_source "nop" >"$dir/without/bench.s"
    build_cart "$dir/with" bench.s && build_cart "$dir/without" bench.s || return 1
    run_cart "$dir/without"
    local base=$r_cycles
    run_cart "$dir/with"
    [ "$r_status" = 0 ] && [ -n "$r_cycles" ] && [ -n "$base" ] || return 1
    l_cycles=$(((r_cycles - base) / LIB_ROUNDS))
}

# lib_pair FUNCTION CASE UNITS OURS HAND: one row, cycles a unit of ours and of the hand loop.
lib_pair() {
    local ours hand
    if ! lib_cycles "$1-ours" "$4"; then
        library_rows+=("$(printf '%s\t' "$1" "$2" "failed" "-" "-" "-")")
        return
    fi
    ours=$l_cycles
    if ! lib_cycles "$1-hand" "$5"; then
        library_rows+=("$(printf '%s\t' "$1" "$2" "$(per "$ours" "$3")" "failed" "-" "-")")
        return
    fi
    hand=$l_cycles
    library_rows+=("$(printf '%s\t' "$1" "$2" "$(per "$ours" "$3")" "$(per "$hand" "$3")" \
        "$(awk -v a="$ours" -v b="$hand" 'BEGIN { printf "%.2f", a / b }')" "cycles a byte")")
}
per() { awk -v c="$1" -v n="$2" 'BEGIN { printf "%.1f", c / n }'; }

# lib_blank_source COPY FROM TO: a cartridge that tries COPY (a routine of library_hand.s
# taking the count in A) with the counts FROM to TO, each started at the beginning of a
# vertical blank, and returns the largest that returned within it.
lib_blank_source() {
    cat <<ASM
	.module	bench
	.globl	_main, _set_tiles, _set_bkg_map, _set_bkg_submap
	.area	_BSS
space:	.ds	4096+256
count:	.ds	1
fit:	.ds	1
	.area	_DATA
text:	.asciz	"0"
	.area	_CODE
_main:
	xor	a
	ld	(fit),a
	ld	a,#$2
	ld	(count),a
try:
	ldh	a,(0x44)
	cp	#143
	jr	nz,try
start:
	ldh	a,(0x44)
	cp	#144
	jr	nz,start
	ldh	(0x04),a		; DIV from 0: it counts 256 cycles a step
	ld	a,(count)
	call	$1
	ldh	a,(0x41)		; still the blank: mode 1, and less than one blank's time
	and	#3
	cp	#1
	jr	nz,next
	ldh	a,(0x04)
	cp	#4560/256+1
	jr	nc,next
	ld	a,(count)
	ld	(fit),a
next:
	ld	a,(count)
	inc	a
	ld	(count),a
	cp	#$3+1
	jr	nz,try
	ld	a,(fit)
	ld	l,a
	ld	h,#0
	ret
ASM
    cat "$root/bench/lib/library_hand.s"
}

# lib_blank NAME COPY FROM TO: sets l_fit to what one vertical blank holds of COPY.
lib_blank() {
    local dir=$work/library-$1
    l_fit=""
    mkdir -p "$dir"
    lib_blank_source "$2" "$3" "$4" >"$dir/bench.s"
    build_cart "$dir" bench.s || return 1
    run_cart "$dir"
    l_fit=$r_status
}

# lib_blank_pair FUNCTION CASE UNIT OURS HAND...: tiles or rows of ours and of each hand loop.
lib_blank_pair() {
    local function=$1 what=$2 unit=$3 ours=$4 hand
    shift 4
    lib_blank "$function-ours" "$ours" 1 32 || l_fit=failed
    ours=$l_fit
    for hand in "$@"; do
        lib_blank "$function-$hand" "$hand" 1 32 || l_fit=failed
        library_rows+=("$(printf '%s\t' "$function" "$what, against ${hand#hand_}" "$ours" "$l_fit" \
            "$(awk -v a="$ours" -v b="$l_fit" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
            "$unit in one vertical blank")")
    done
}

# lib_on_cycles NAME COPY: sets l_cycles to the cycles of COPY (a routine of library_hand.s)
# started at the beginning of a vertical blank with the display on, until it returns, to 256
# cycles: the timer (1,024 cycles a step) and DIV (256), both from 0 at the start, each the
# exit value of one run.
lib_on_cycles() {
    local dir=$work/library-$1 reg steps=()
    l_cycles=""
    for reg in 0x05 0x04; do
        mkdir -p "$dir/$reg"
        {
            cat <<ASM
	.module	bench
	.globl	_main, _set_tiles, _set_bkg_map, _set_bkg_submap
	.area	_BSS
space:	.ds	4096+256
	.area	_DATA
text:	.asciz	"0"
	.area	_CODE
_main:
	ldh	a,(0x44)
	cp	#143
	jr	nz,_main
start:
	ldh	a,(0x44)
	cp	#144
	jr	nz,start
	ld	a,#4
	ldh	(0x07),a
	xor	a
	ldh	(0x05),a
	ldh	(0x04),a
	call	$2
	ldh	a,($reg)
	ld	l,a
	ld	h,#0
	ret
ASM
            cat "$root/bench/lib/library_hand.s"
        } >"$dir/$reg/bench.s"
        build_cart "$dir/$reg" bench.s || return 1
        run_cart "$dir/$reg"
        steps+=("$r_status")
    done
    l_cycles=$((steps[0] * 1024 + (steps[1] * 256) % 1024))
}

# lib_on_pair FUNCTION CASE UNITS OURS HAND: cycles a unit of ours, display on from a blank's
# start, and of the hand loop, which writes all at once whatever the display does.
lib_on_pair() {
    local ours hand
    lib_on_cycles "$1-on-ours" "$4" && ours=$l_cycles || ours=failed
    lib_on_cycles "$1-on-hand" "$5" && hand=$l_cycles || hand=failed
    library_rows+=("$(printf '%s\t' "$1" "$2" "$ours" "$hand" \
        "$(awk -v a="$ours" -v b="$hand" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')" \
        "cycles from a blank's start, display on")")
}

bench_library() {
    local missing
    missing=$(missing_tools okrand felvor ruskan gbrun)
    if [ -n "$missing" ]; then
        library_rows+=("$(printf '%s\t' library - "$missing" - - -)")
        return
    fi
    note "library: against the loops by hand"
    lib_pair memset "4 KB" 4096 "ld hl,#space;push hl;ld hl,#0x55;push hl;ld hl,#4096;push hl;ld a,#3;call _memset;lda sp,6(sp)" \
        "call hand_fill"
    lib_pair memcpy "4 KB" 4096 "call page;push hl;ld hl,#0;push hl;ld hl,#4096;push hl;ld a,#3;call _memcpy;lda sp,6(sp)" \
        "call hand_copy"
    lib_pair strlen "100 characters" 100 "ld hl,#text;push hl;ld a,#1;call _strlen;pop hl" "call hand_strlen"
    lib_pair strcpy "100 characters" 101 "ld hl,#space;push hl;ld hl,#text;push hl;ld a,#2;call _strcpy;lda sp,4(sp)" \
        "call hand_strcpy"
    lib_pair strcmp "100 equal characters" 101 "ld hl,#text;push hl;push hl;ld a,#2;call _strcmp;lda sp,4(sp)" \
        "call hand_strcmp"
    lib_blank_pair set_tiles "display on" tiles lib_tiles hand_tiles_tight hand_tiles_pop
    lib_blank_pair set_bkg_map "20 cells a row, display on" rows lib_rows hand_rows
    lib_blank_pair set_bkg_map "the map's whole width (32 cells a row), display on" rows lib_rows32 \
        hand_rows32
    lib_on_pair set_bkg_map "20 by 18 (the screen) from a map 20 wide" 360 lib_screen hand_screen
    lib_blank_pair set_bkg_submap "a column of a map 40 wide, display on" cells lib_column hand_column
    lib_blank_pair set_bkg_submap "a column from row 20 of a map 40 wide, wrapping, display on" cells \
        lib_column_wrap hand_column_wrap
    lib_blank_pair set_bkg_submap "a row from column 20 of a map 64 wide, wrapping, display on" cells \
        lib_row_wrap hand_row_wrap
    lib_on_pair set_bkg_submap "a column of 18 from row 20 of a map 40 wide" 18 lib_column18 hand_column18
    lib_on_pair set_bkg_submap "a row of 21 from column 20 of a map 64 wide" 21 lib_row21 hand_row21
    lib_blank_pair set_bkg_submap "13 cells a row from column 25 of a map 64 wide, display on" rows \
        lib_rect13 hand_rect13
    lib_pair set_bkg_map "8 rows of 20, display off" 160 "ld a,#8;call lib_rows" "ld a,#8;call hand_rows"
    lib_pair set_bkg_submap "7 rows of 13 from column 25 of a map 64 wide, display off" 91 \
        "ld a,#7;call lib_rect13" "ld a,#7;call hand_rect13"
}

print_library() {
    print_rows "$(printf '%s\t' function case ours hand ours/hand unit)" "${library_rows[@]}"
}
