#!/usr/bin/env python3
"""Writes the golden case inputs (cmd and source files); expected outputs are filled in by
GOLDEN_UPDATE=1 and checked by hand."""
import os, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
cases = {}

def case(name, cmd, **files):
    cases[name] = (cmd, files)

# ---- command line -------------------------------------------------------------------------
case("cli_stdin_stdout", "prendu <in.c", **{"in.c": "int a;\nint b = PC;\n"})
case("cli_dash_input_to_file", "prendu - out.cpp <in.c",
     **{"in.c": "int a = MS;\n__FILE__\n", "expected/files/out.cpp": ""})
case("cli_driver_form", "prendu x.c x.cpp",
     **{"x.c": "#define N 3\nint v[N];\n", "expected/files/x.cpp": ""})
case("cli_too_many_files", "prendu a.c b.cpp c.cpp",
     **{"a.c": "int a;\n", "expected/absent": "b.cpp\nc.cpp\n"})
case("cli_output_cannot_open", "prendu a.c nodir/a.cpp", **{"a.c": "int a;\n"})
case("cli_input_cannot_open", "prendu missing.c",)
case("cli_output_is_input", "prendu a.c ./a.c",
     **{"a.c": "int a;\n", "expected/files/a.c": "int a;\n"})
case("cli_directories", "mkdir dir.c && prendu dir.c; echo status $?; prendu -Iinclude in.c",
     **{"in.c": "#include <sys>\n", "include/sys/x.h": "int x;\n"})
case("cli_write_failure_with_E", "prendu -E in.c /dev/full", **{"in.c": "int a;\n"})
case("cli_empty_input", "prendu empty.c", **{"empty.c": ""})
case("cli_missing_input_keeps_output",
     "prendu missing.c keep.c; echo status $?; prendu first.c keep.c; echo status $?\n"
     "# A fatal error halfway through leaves the old output too, and no temporary file.\n"
     "prendu mid.c keep.c; echo status $?; ls -A | grep \"^[.]keep\" || echo \"no temporary files left\"",
     **{"first.c": "#include \"nothere.h\"\nint a;\n", "keep.c": "int kept;\n",
        "mid.c": "int a;\n#include \"nothere.h\"\nint b;\n",
        "expected/files/keep.c": "int kept;\n"})
case("cli_read_errors",
     "ln -s /proc/self/mem mem.c && ln -s /proc/self/mem mem.h\n"
     "prendu mem.c out.cpp; echo status $?\nprendu <&-; echo status $?\nprendu inc.c out.cpp",
     **{"inc.c": "int before;\n#include \"mem.h\"\nint after;\n", "out.cpp": "previous\n",
        "expected/files/out.cpp": "previous\n"})
case("cli_endless_input",
     "prendu in.c; echo status $?; prendu /dev/zero",
     **{"in.c": "int before;\n#include \"/dev/zero\"\n"})
case("cli_names_as_c_text",
     "prendu 'x\"); return 99; puts(\".c'; prendu $'new\\nline.c'",
     **{"x\"); return 99; puts(\".c": "char *f = __FILE__;\n#line 7 \"dir\\\\sub\\\"q.c\"\nchar *g = __FILE__;\n"
                                         "#line 9 \"\\x41\\102\\tC\"\nchar *h = __FILE__;\n",
        "new\nline.c": "char *n = __FILE__;\n"})

# ---- options ------------------------------------------------------------------------------
case("opt_define_undefine",
     "prendu -Dx= -Dy -dz=7 -Dw=a=b -DPC=3 -UMS-DOS -Unever -D__FILE__=f in.c",
     **{"in.c": "x|y|z|w|PC|__FILE__|__LINE__\n#ifdef MS\nms\n#endif\n"})
case("opt_no_predefine_once", "prendu -DPC=2 -N in.c",
     **{"in.c": "PC __LINE__ __FILE__\n#if defined(PC)\npc\n#endif\n"})
case("opt_no_predefine_twice", "prendu -N in.c -n",
     **{"in.c": "PC __LINE__ __FILE__ __DATE__\n"})
case("opt_unknown_and_upc", "prendu -x -UPC in.c", **{"in.c": "PC\n"})
case("opt_sizes",
     "prendu -S1,2 -S1,2,4,4,4,8, -S*2,2,2,2,2,2,4 in.c",
     **{"in.c": "#if sizeof(int) == 4 && sizeof(char) == 1 && sizeof(long) == 4\nint4\n#endif\n"
               "#if sizeof(double) == 8 && sizeof(int (*)()) == 4\nok\n#endif\n"})
case("opt_sizes_pointers", "prendu '-S*1,2,3,4,5,6,7' -s9 in.c",
     **{"in.c": "#if sizeof(char *) == 1 && sizeof(double *) == 6 && sizeof(int (*)) == 7\nok\n#endif\n"
               "#if sizeof(char) == 9 && sizeof(short) == 2\nok2\n#endif\n"})
case("opt_include_four", "prendu -Ia/ -Ib/ -Ic/ -Id/ -Iinclude/ in.c",
     **{"in.c": "#include <one.h>\n#include <two.h>\n#include <four.h>\n#include <def.h>\n",
        "a/one.h": "int a_one;\n", "b/one.h": "int b_one;\n", "b/two.h": "int b_two;\n",
        "d/four.h": "int d_four;\n", "include/def.h": "int default_dir;\n"})
# Include directories without a limit, each with or without its closing '/'.
case("opt_include_directories", "prendu -Ia/ -Ib -Ic/ -Id -Ie -If/ in.c",
     **{"in.c": "#include <e.h>\n#include \"f.h\"\n#include <b.h>\n", "e/e.h": "int e;\n",
        "f/f.h": "int f;\n", "b/b.h": "int b;\n"})
# "#pragma once": a file is read once, whichever spelling of its name includes it again; a
# header guarded both ways is read once too. Every other pragma goes on to the compiler.
# --deps: the rule of every file read, each once, a header skipped by #pragma once included; a
# failed run leaves the old rule.
case("deps_rule",
     "prendu -Iinc --deps=in.d --deps-phony in.c out.cpp; echo status $?; "
     "prendu --deps=t.d '--deps-target=o b/$x#.rel' in.c -Iinc; echo status $?; "
     "prendu --deps=t.d bad.c; echo status $?; prendu --deps=nodir/x.d in.c -Iinc; echo status $?",
     **{"in.c": "#include \"a.h\"\n#include <b.h>\n#include \"./a.h\"\nint x;\n",
        "a.h": "#pragma once\nint a;\n", "inc/b.h": "#define B 1\n", "bad.c": "#foo\n",
        "expected/files/in.d": "", "expected/files/t.d": ""})
case("pragma_once", "prendu -Iinc in.c",
     **{"in.c": "#include \"inc/a.h\"\n#include \"inc/./a.h\"\n#include <a.h>\n#include <b.h>\n"
               "#include \"inc//b.h\"\n#pragma bank 2\n#pragma once\n#pragma   once  \nint end;\n",
        "inc/a.h": "#pragma once\nint a;\n",
        "inc/b.h": "#ifndef B_H\n#define B_H\nint b;\n#endif\n#pragma  once \n"})
case("opt_errors_singular", "prendu in.c", **{"in.c": "#foo\nint a;\n"})
case("opt_errors_E", "prendu -E in.c", **{"in.c": "#foo\n#bar\nint a;\n"})
case("opt_keep_comments", "prendu -C in.c",
     **{"in.c": "int a/**/b; /* end */\n/* only */\n/* three\n   line\n   comment */\nint c;\n"
               "#define X 1 /* not copied */\nint d = X;\n\n\n\n\n\nint e; \\\n f;\n"
               "#if 0\n/* skipped */\n#endif\nint g;\n"})

# ---- scanning and output ------------------------------------------------------------------
case("comments_removed", "prendu in.c",
     **{"in.c": "int a/**/b;\nint c; /* end */\n/* alone */\n/* three\n   line\n   comment */\n"
               "int d/* x */=/**/1;\nint e /* two\n */ ;\n/*/ still comment */ int f;\n"
               "char *s = \"/* no */\";\n"})
case("continuations", "prendu in.c",
     **{"in.c": "int a = 1 + \\\n  2;\nchar *s = \"a\\\nb\";\nint b\\\nc;\n#define LONG 1 + \\\n 2\nint d = LONG;\nint e;\n"})
case("empty_line_runs", "prendu in.c",
     **{"in.c": "one\n\n\n\n\nfour_before\n\n\n\n\n\nfive_before\n\t \n  \nwhite_lines\n"})
# Names differing after their 31st character are two macros, each with its own value.
case("long_macro_names", "prendu in.c",
     **{"in.c": "#define " + "x" * 40 + "_first 1\n#define " + "x" * 40 + "_second 2\n"
               + "x" * 40 + "_first " + "x" * 40 + "_second " + "x" * 40 + "_third\n"
               + "#ifdef " + "y" * 500 + "\nno\n#endif\n#define " + "y" * 500 + " 3\n" + "y" * 500 + "\n"})
case("numbers_and_names", "prendu in.c",
     **{"in.c": "a 09 0x1F 1.5e3L 10UL 077 .5 . 1.2.3 0xAbLu 1e5e6\n"
               "abcdefghijabcdefghijabcdefghijabcdefghij = 1;\n"
               "#define abcdefghijabcdefghijabcdefghij_long 2\nabcdefghijabcdefghijabcdefghij_other\n"
               "int  \t x\t=\t'a'   ;  \n"
               "int \x1e marks\x1d here;\n"
               "char *s = \"unterminated;\nint after;\nchar c = 'x\n"
               "\f form\vfeed\n"})
case("crlf_lines", "prendu in.c",
     **{"in.c": "int a;\r\n#define X 1\r\nint b = X;\r\rint c;\r\n"})
case("asm_and_pragma", "prendu in.c",
     **{"in.c": "#define M 5\nint a;\n\n#asm\n  ld a,M\n\n\t  nop ; comment\n  #if junk\n#easm\nint b;\n"
               "#pragma M  text /* c */\n\n#pragma once\nint c = M;\n"})
# A line marker due right after a #pragma (a comment over several lines, five blank lines, an
# #include) starts a line of its own: the pragma's line end is still pending there.
case("pragma_then_marker", "prendu in.c",
     **{"in.c": "/* a\n   b */\n#pragma bank 3\nint a;\n#pragma save\n\n\n\n\n\nint b;\n"
               "#pragma once\n#include \"h.h\"\nint c;\n", "h.h": "int h;\n"})
case("include_two_levels", "prendu -Iinclude src/main.c out.cpp",
     **{"src/main.c": "int m1;\n#include \"one.h\"\nint m3;\n#include <sys.h>\n#include \"sub\\two.h\"\nint m6;\n",
        "src/one.h": "int one1;\n#include \"two.h\"\nint one3;\n",
        "src/two.h": "int two_in_src;\n",
        "sub/two.h": "int two_in_sub;\n",
        "include/sys.h": "int sys;\n",
        "expected/files/out.cpp": ""})
case("include_forms", "prendu -Iinclude/ in.c",
     **{"in.c": "#define HDR \"q.h\"\n#include HDR\n#define SYS <q.h>\n#include SYS\n"
               "#include q.h rest of line\n#include\nint after;\n",
        "q.h": "int q;\n", "include/q.h": "int q_sys;\n"})
# An include/ of the current directory is the project's: searched only when -I names it.
case("include_not_from_current_dir", "prendu in.c; echo status $?; prendu -Iinclude in.c",
     **{"in.c": "#include <local.h>\nint after;\n", "include/local.h": "int local;\n"})
case("include_missing_fatal", "prendu in.c out.cpp",
     **{"in.c": "int before;\n#include \"a.h\"\nint after;\n", "a.h": "int a;\n#include <missing.h>\n",
        "out.cpp": "previous\n", "expected/files/out.cpp": "previous\n"})
case("include_name_too_long", "prendu in.c",
     **{"in.c": "#include \"" + "x" * 4093 + ".h\"\n"})
case("include_self_too_deep", "prendu in.c",
     **{"in.c": "int once;\n#include \"in.c\"\n"})
case("pushback_long_line", "prendu in.c",
     **{"in.c": "int " + "a" * 4090 + "/b;\nint after;\n"})
case("line_directive", "prendu in.c",
     **{"in.c": "int a;\n#line 100\nint l100;\n#line 200 \"new.c\"\nint l200 = __LINE__;\nchar *f = __FILE__;\n"
               "# 300 \"other.c\"\nint l300;\n#line 400 plain name\nint l400;\n#line 500\nx\n#include \"h.h\"\ny\n",
        "h.h": "char *h = __FILE__;\n#line 9 \"renamed.h\"\nchar *r = __FILE__;\n"})

# ---- control lines and conditionals -------------------------------------------------------
case("conditionals", "prendu in.c",
     **{"in.c": "#define A 1\n#ifdef A\na_defined\n#else\nno\n#endif\n#ifndef A\nno\n#elif 1\nelif_taken\n#endif\n"
               "#if 0\nno\n#elif 0\nno\n#elif 2\nsecond_elif\n#elif 1/0 junk\nno\n#else\nno\n#endif\n"
               "#if 0\n#if 1\nno\n#else\nno\n#endif\n#foo\n#define B 1\n#else\nelse_taken\n#endif\n"
               "#ifdef B\nno\n#endif\n#\n# /* empty */\nend\n"})
case("control_errors", "prendu in.c",
     **{"in.c": "#else\n#elif 1\n#endif\n#if 1\n#else\n#else\n#elif 1\n#endif\n#ifdef\nregion_active\n#endif\n"
               "#ifdef 3\n#endif\n#ifdef A extra\n#endif\n#endif junk\n#assert 1 == 2\n#assert 2 > 1\n"
               "#nonsense here\n#x\n#if\n#endif\n#if 1\n"})
case("nesting_31", "prendu in.c",
     **{"in.c": "#if 1\n" * 31 + "deep\n" + "#endif\n" * 31 + "#if 0\n" + "#ifdef X\n" * 30 + "#endif\n" * 30 + "#endif\nout\n"})
case("nesting_32_fatal", "prendu in.c out.cpp",
     **{"in.c": "before\n" + "#ifdef X\n#else\n" * 31 + "#ifndef X\n", "expected/absent": "out.cpp\n"})
case("open_at_end", "prendu in.c", **{"in.c": "#if 1\n#if 0\nx\n"})

# ---- macros -------------------------------------------------------------------------------
case("macro_calls", "prendu in.c",
     **{"in.c": "#define F(a,b) a+b\n#define G() g\n#define ID(x) x\n"
               "F(1,2)\nF( 1 , 2 )\nF((1,2),3)\nF(\"a,b\",'c')\nG()\nID(ID)(5)\n"
               "F(1,\n2)\nnext\nF\n\n(3,4)\nafter\nID(F)(7,8)\n#define EMPTY\n[EMPTY]\n"
               "#define OBJ (x)\nOBJ\n#define LP (\nID LP 1)\n"})
case("macro_arguments_odd", "prendu in.c",
     **{"in.c": "#define F(a,b) [a|b]\nF(1)\nF(1,2,3)\nF()\nF(,)\nF(1,)\nF\nF+1\nint F;\n#if F\n#endif\nend\n"})
case("stringize_paste", "prendu in.c",
     **{"in.c": "#define S(x) \"x\"\n#define Q(x) 'x'\n#define T(x) \"x and x\"\nS(abc) S(\"abc\") Q(a) T(u) S(a b)\n"
               "#define CAT(a,b) a#b\n#define V1 one\nCAT(x,y) CAT(V,1) CAT(x, 12)\n#define N(n) v#12#n\nN(3)\n"
               "#define D a # b\nD\n#define P(x) x#+\nP(q)\n#define Z z#\nZ\nend\n"})
case("c_stringize_paste", "prendu in.c",
     **{"in.c": "#define S(x) #x\n#define CAT(a,b) a##b\n#define V1 one\n"
               "S(abc) S( a   b  \"q\\\"\\\\\" 'c' '\"' ) S() S(  \"x\" ) S(a\nb) S(/* c */ p /* d */ q)\n"
               "CAT(x,y) CAT(V,1) CAT(x, 12) CAT(,z) CAT(z,) CAT(,) CAT(+,=) CAT( a , b ) CAT(S,(k))\n"
               "#define J(a,b,c) a ## b ## c\nJ(1,2,3) [J(,,)] J(p,,q) J(,u,)\n"
               "#define OBJ a ## b\nOBJ\n#define W(x) [ #x ]\nW(  spaced  out  )\n"
               "#define OLD(x) x#y #x\nOLD(q)\n#define H #x\nH\n"
               "#define SELF(x) SELF ## x x ## SELF\nSELF(_tail)\n"
               "#define BAD ## x\n#define BAD2 x ##\nend\n"})
case("variadic_macros", "prendu in.c",
     **{"in.c": "#define F(x, ...) f(x, __VA_ARGS__)\n#define G(...) g(__VA_ARGS__)\n#define S(...) #__VA_ARGS__\n"
               "#define H(a, ...) h(a)\nF(1, 2, 3)\nF(1, (2, 3), \"a,b\")\nF(1)\nG()\nG(a, b)\nS(a,b,c)\n"
               "H(1)\nH(1, 2)\nH()\n#define BAD(a, ..., b) no\n#define BAD2(a, .. ) no\n#define BAD3(... a) no\nend\n"})
case("argument_expansion", "prendu in.c",
     **{"in.c": "#define STR(x) #x\n#define XSTR(x) STR(x)\n#define CAT(a,b) a##b\n#define XCAT(a,b) CAT(a,b)\n"
               "#define ONE 1\n#define TWO 2\n#define ID(x) x\n#define F(x) (x)\n#define X X+1\n"
               "XSTR(__LINE__) STR(__LINE__) XSTR(ONE) STR(ONE) XCAT(ONE,TWO) CAT(ONE,TWO)\n"
               "ID(X) ID(ID(ONE)) ID(F)(3) ID(F) (4) ID(F (5)) XSTR(F) XSTR(ID(F)(6))\n"
               "XSTR(\"a\\n\" 'b' 0x1F 1.5e+3 ONE) ID(  ONE  ) ID(\nTWO)\n"
               "#if ID(defined ONE) && XCAT(ON,E) == 1 && !ID(defined(THREE))\nyes\n#endif\n"})
case("macro_recursion", "prendu in.c",
     **{"in.c": "#define X X+1\nX\n#define F(a) F(a)+a\nF(2)\n#define A B\n#define B A\nint A; after\n"
               "#define C(x) D(x)\n#define D(x) C(x)\nint C(1) resumed;\nnext line\n"})
case("macro_definitions", "prendu in.c",
     **{"in.c": "#define ONE 1\n#define ONE 1 \n#define ONE   1\n#define ONE 2\n#define __LINE__ 7\n__LINE__\n"
               "#define F(a) a\n#define F(a,b) a\n#undef F\n#undef F\n#undef 3\n#undef\n#define\n#define 3 x\n"
               "#define G(a b) a\n#define G(a\nG ONE\n#define H(a) old\n#define H(a,) new\nH(1)\n"
               "#define H(a,3) bad\nH(2)\n#define B(a,b,) both\nB(1,2)\n#define W  \t  spaced \t  out  \nW\n"})
case("macro_builtins", "prendu in.c",
     **{"in.c": "__LINE__\n#define L __LINE__\n#define FL __FILE__\nL FL\n\n\nline5 __LINE__\n"
               "#define TWO(a) a __LINE__\nTWO(\nx)\n#define LL __LINE__ x\nLL\n"})
case("macro_context", "prendu in.c",
     **{"in.c": "#define B 09\n#define A B x\nA\n#define G(a) a\nG(A)\n#include \"h.h\"\n",
        "h.h": "int h;\nA\n#define F(a,b) a\n#define W F(1) tail\n#define V W more\nV\n"})
case("macro_call_many_lines", "prendu in.c",
     **{"in.c": "#define F(x) x\nfirst\nF(a\n\n\n\n\n\nb)\nafter\n"})
case("macro_bytes_above_ascii", "prendu $'-DT=\\xc3\\x84x' in.c",
     **{"in.c": "#define S \"\u00c4 \u00df!\" \x7f\n#define Q(x) \"x\" x \u0080\n"
               "S Q(\u00df) T\n#define S \"\u00c4 \u00df!\" \x7f\n"})
case("macro_name_before_directive", "prendu in.c",
     **{"in.c": "#define F(a) a\nint F\n#define X 1\nX\nint F\n\n  # if 1\nint y;\n#endif\nF\n(2)\n"})
case("control_in_macro", "prendu in.c",
     **{"in.c": "#define ID(x) x\nID(a\n#define Q 1\nQ)\nQ\n"})
case("macro_eof_in_argument", "prendu in.c", **{"in.c": "#define F(a) a\nint x = F(1,\n2\n"})
case("too_many_messages", "prendu in.c",
     **{"in.c": "#define D(a) (a)\n" + "int x = D;\n" * 1001})
case("eof_in_comment", "prendu in.c", **{"in.c": "int a;\n/* open\nint b;\n"})
case("macro_params_31", "prendu in.c",
     **{"in.c": "#define M(" + ",".join("p%d" % i for i in range(31)) + ") p0 p30 #p15\n"
               "M(" + ",".join(str(i) for i in range(31)) + ")\n"})
case("macro_params_32_fatal", "prendu in.c",
     **{"in.c": "#define M(" + ",".join("p%d" % i for i in range(32)) + ") p0\nM(1)\n"})
case("macro_args_32_fatal", "prendu in.c",
     **{"in.c": "#define M(a) a\nM(" + ",".join(str(i) for i in range(32)) + ")\n"})
case("work_buffer_overflow", "prendu in.c",
     **{"in.c": "#define BIG " + "x " * 2100 + "\n"})
case("expansion_overflow", "prendu in.c",
     **{"in.c": "#define T(a) a a\nT(" + "y" * 3000 + ")\n"})
case("macro_area_overflow", "prendu in.c",
     **{"in.c": "#define T(a) a\nT(" + "z" * 8300 + ")\n"})

# ---- #if ----------------------------------------------------------------------------------
def if_cases(exprs):
    return "".join("#if %s\nyes%d\n#else\nno%d\n#endif\n" % (e, i, i) for i, e in enumerate(exprs))

case("if_operators", "prendu in.c", **{"in.c": if_cases([
    "1 + 2 * 3 == 7", "(1 + 2) * 3 == 9", "1 | 2 ^ 3", "(1 | 2 ^ 3) == 1", "(6 & 3 ^ 1) == 3",
    "1 ? 2 : 3 ? 4 : 5", "(1 ? 2 : 3 ? 4 : 5) == 2", "(0 ? 2 : 0 ? 4 : 5) == 5",
    "(1 ? 2 ? 3 : 4 : 5) == 3", "(1 ? 0 : 1) == 0", "40000 > 0", "-1 < 0", "- -1 == 1",
    "!!5 == 1", "~0 == -1", "!0 == 1", "0 ? 1/0 : 5", "0 && 1/0", "1 || 1/0", "(7 / 0) == 0",
    "(7 % 0) == 0", "(-7 / 2) == -3", "(-7 % 2) == -1", "(1 << 15) < 0", "(-8 >> 1) == -4",
    "(1 << 16) == 0", "(-1 >> 20) == -1", "(32767 + 1) == -32768", "(300 * 300) == 24464",
    "1 < 2 == 1", "2 > 1 && 1 >= 1 && 1 <= 1 && 1 != 2", "(3 - 1 - 1) == 1", "1 == 1 == 1",
    "+3 == 3", "-(2) * -(3) == 6", "1 )", "((((1))))",
    "(-32768 / -1) == -32768", "(-32768 % -1) == 0", "(1 << -1) == 0"])})
case("if_values", "prendu -DX -DY=0 in.c", **{"in.c": if_cases([
    "undefined_name == 0", "defined X", "defined(X)", "defined ( Y )", "!defined(Z)",
    "Y", "X", "'a' == 97", "'\\n' == 10", "'\\101' == 65", "'\\x41' == 65", "'ab' == 97 * 256 + 98",
    "'\\'' == 39", "'' == 0", "10L == 10", "10U == 10", "10UL == 10 && 10lu == 10", "0x10 == 16", "010 == 8", "0XfF == 255",
    "sizeof(int) == 2", "sizeof(char *) == 2", "sizeof(long) == 4", "sizeof(int (*)()) == 4",
    "sizeof(int (*)) == 4", "sizeof(unsigned char) == 1", "sizeof(short int) == 2", "sizeof(long int) == 4",
    "sizeof(double) == 8", "sizeof(signed) == 0", "1 \\\n + 1 == 2", "0 && 'ab'", "__LINE__ == 162"])})
case("if_errors", "prendu in.c", **{"in.c": if_cases([
    "09", "1 2", "sizeof(long double)", "sizeof(unsigned)", "sizeof(float x)", "sizeof int",
    "sizeof(int", "sizeof(( int)", "(1", "1 : 2", "1 ? 2", "1, 2", "\"s\"", "1 = 2", "defined(X",
    "defined 3", "1 @ 2", "1 \x01 2", "1 . 2", "* 2", "1 \\ 2", "0 && 1, 2", "F", "F(1) == 2",
    "sizeof(*)", "1 +"]).replace("#if F", "#define F(a) a\n#if F", 1)})
case("if_stacks", "prendu in.c", **{"in.c":
    "#if " + "(" * 127 + "1" + ")" * 127 + "\nparens127\n#endif\n"
    "#if " + "(" * 128 + "1" + ")" * 128 + "\n#endif\n"
    "#if " + "1?" * 127 + "1\n#endif\n"
    "#if " + "-" * 128 + "1\n#endif\nend\n"})
case("if_long_arithmetic", "prendu in.c", **{"in.c": if_cases([
    "931*43 > 531", "40000 * 2 == 80000", "(1 << 16) == 65536", "(1 << 31) < 0", "(1u << 31) > 0",
    "0x7FFFFFFF + 1 < 0", "2147483647 > 0", "2147483648 > 0", "0xFFFFFFFF == -1", "0xFFFFFFFF > 0",
    "4294967295 == -1", "-1 < 0u", "-1 > 0u", "(-1u >> 31) == 1", "(-1 >> 31) == -1",
    "(-8 >> 1) == -4", "(1 << 32) == 0", "(-1 >> 40) == -1", "(-1u >> 32) == 0",
    "(-7 / 2) == -3", "(-7 / 2u) == 2147483644", "(-7 % 2u) == 1", "(-2147483647 - 1) / -1 < 0",
    "((-2147483647 - 1) % -1) == 0", "(0 ? 1u : -1) > 0", "(1 ? -1 : 0) < 0", "~0u > 0", "-0u == 0",
    "!0u == 1", "(0u - 1) / 2 == 0x7FFFFFFF", "(1 < 2u) == 1", "(2u > -1) == 0",
    "'abcd' == 0x61626364", "4294967296 == 0", "100000L * 3 == 300000",
    "65535 + 1 == 65536", "-32768 - 1 == -32769"])})
case("line_comments", "prendu in.c; prendu -C in.c",
     **{"in.c": "int a; // a comment\n// a whole line\nint b = 1 // after\n  + 2;\n"
               "char *s = \"// not a comment\"; char c = '/'; // but this is\n"
               "int d = 6 / 2 /* block */ // line\n;\n"
               "#define X 1 // not in the body\nint e = X;\n"
               "// continued \\\nstill the comment\nint f;\n"
               "#if 1 // a comment on a directive\nint g;\n#endif // here too\n"
               "int h; //"})
case("error_warning", "prendu in.c; echo status $?; prendu -E in.c >/dev/null; echo status $?",
     **{"in.c": "#warning   check   this  /* not part */ text\nint a;\n#define N 3\n#error N is \"wrong\" %s %d\n"
               "#error\n#if 0\n#error not seen\n#warning not seen\n#foo not a directive\n"
               "#include <missing.h>\n#line junk\n#define bad(\n#else\nint b;\n#endif\n"})
case("skipped_groups", "prendu in.c",
     **{"in.c": "#if 0\n#error x\n#endif\n#ifdef NOT_DEFINED\n#pragma skipped\n#asm\n#unknown\n"
               "#if 1\n#error nested\n#elif garbage(\n#else\n#endif\n#elif 1\nint taken;\n#endif\n"
               "#if 1\nint one;\n#elif 1/0 junk\n#error never\n#endif\n"})
case("line_from_macro", "prendu in.c",
     **{"in.c": "#define L 100\n#define F \"from_macro.c\"\n#define BOTH 200 F\n#define E\n"
               "#line L\nint l100 = __LINE__;\n#line BOTH\nint l200 = __LINE__; char *f = __FILE__;\n"
               "#line 300 E\nint l300 = __LINE__;\n#line __LINE__\nint l301 = __LINE__;\n"
               "#line L \"L.c\"\nchar *g = __FILE__;\n"})
case("date_time_form",
     "prendu in.c | sed -n 3p | grep -Eq '^\"(Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\"$' && echo form ok",
     **{"in.c": "__DATE__\n"})

for name, (cmd, files) in cases.items():
    d = os.path.join(ROOT, name)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "cmd"), "w") as f:
        f.write(cmd + "\n")
    for rel, text in files.items():
        p = os.path.join(d, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        if rel.startswith("expected/") and os.path.exists(p) and rel != "expected/absent":
            continue
        with open(p, "w", newline="") as f:
            f.write(text)
print(len(cases), "cases")
