// The rules of C's types at 16 bits that decide which code an operator gets: the integer
// promotions and usual arithmetic conversions (an unsigned char is an int, an unsigned int
// wins), pointer steps, and what a type name or expression gives to sizeof.
#include "molvex.h"
#include "types.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The code of one expression statement in a function that declares the names used.
std::string code_of(const std::string& expression) {
    const std::string source = "unsigned u, v; int i; char c; unsigned char uc; int *p, *q;\n"
                               "char *s; char **pp; int *ip[2];\n"
                               "int main() {\n" +
                               expression + ";\n}\n";
    auto result = molvex::compile_text(molvex::Options{}, "types.c", source);
    EXPECT_EQ(result.errors, 0) << expression << "\n" << result.console;
    std::size_t start = result.assembly.find("_main:");
    std::size_t end = result.assembly.find("RET", start);
    return result.assembly.substr(start, end - start);
}

bool calls(const std::string& code, const std::string& routine) {
    return code.find("CALL\t" + routine + "\n") != std::string::npos;
}

TEST(Types, ConversionsChooseTheRoutine) {
    const struct {
        const char* expression;
        const char* routine;     // must be called
        const char* not_routine; // must not be called
    } cases[] = {
        {"u / 3", ".udiv", ".div"},
        {"i / 3", ".div", ".udiv"},
        {"uc / 3", ".div", ".udiv"}, // an unsigned char promotes to int
        {"i % u", ".udiv", ".div"},  // one unsigned operand converts the other
        {"u >> 1", ".lsr", ".asr"},
        {"i >> u", ".asr", ".lsr"}, // the left operand decides a shift
        {"(int)u >> 1", ".asr", ".lsr"},
        {"(unsigned)i >> 1", ".lsr", ".asr"},
        {"u < i", ".ult", ".lt"},
        {"uc < i", ".lt", ".ult"},
        {"c < -1", ".lt", ".ult"},
        {"u + 1 > 2", ".ugt", ".gt"},
        {"-u < 1", ".ult", ".lt"},
        {"(i < u) < -1", ".lt", nullptr}, // a comparison's value is an int
        {"sizeof(int) < -1", ".lt", ".ult"},
        {"p < q", ".ult", ".lt"},
        {"u /= 3", ".udiv", ".div"},
        {"u >>= 2", ".lsr", ".asr"},
        {"uc >>= 2", ".asr", ".lsr"},
        {"u ? u : i", nullptr, nullptr},
        {"(u ? u : i) / 3", ".udiv", ".div"},
    };
    for (const auto& c : cases) {
        std::string code = code_of(c.expression);
        if (c.routine != nullptr) {
            EXPECT_TRUE(calls(code, c.routine)) << c.expression << "\n" << code;
        }
        if (c.not_routine != nullptr) {
            EXPECT_FALSE(calls(code, c.not_routine)) << c.expression << "\n" << code;
        }
    }
}

TEST(Types, BytesLoadAsTheirSignednessSays) {
    std::string unsigned_load = code_of("i = uc");
    EXPECT_NE(unsigned_load.find("\tLD\tL,A\n\tLD\tH,#0\n"), std::string::npos) << unsigned_load;
    EXPECT_FALSE(calls(unsigned_load, ".sxt"));
    EXPECT_TRUE(calls(code_of("i = c"), ".sxt"));
    std::string through = code_of("i = *(unsigned char *)s");
    EXPECT_NE(through.find("\tLD\tL,(HL)\n\tLD\tH,#0\n"), std::string::npos) << through;
    EXPECT_TRUE(calls(code_of("i = *s"), ".gchar"));
    EXPECT_TRUE(calls(code_of("i = (char)i"), ".sxt"));
}

TEST(Types, PointersStepByTheirElements) {
    const struct {
        const char* expression;
        int doublings; // ADD HL,HL lines
    } cases[] = {
        {"s = s + i", 0},    {"p = p + i", 1},     {"pp = pp + i", 1}, {"s = *pp + i", 0},
        {"i = pp[i][i]", 1}, {"p = ip[i] + 1", 2}, {"i = p - q", 0},
    };
    for (const auto& c : cases) {
        std::string code = code_of(c.expression);
        int n = 0;
        for (std::size_t at = code.find("ADD\tHL,HL"); at != std::string::npos;
             at = code.find("ADD\tHL,HL", at + 1))
            ++n;
        EXPECT_EQ(n, c.doublings) << c.expression << "\n" << code;
    }
    // Two int pointers' difference counts ints; that of two char pointers counts bytes.
    EXPECT_NE(code_of("i = p - q").find("SRA\tH"), std::string::npos);
    EXPECT_EQ(code_of("i = s - *pp").find("SRA\tH"), std::string::npos);
}

TEST(Types, SizeofNeedsNoCode) {
    const struct {
        const char* expression;
        int size;
    } cases[] = {
        {"sizeof(unsigned char)", 1},
        {"sizeof(char **)", 2},
        {"sizeof(int[5])", 10},
        {"sizeof ip", 4},
        {"sizeof *s", 1},
        {"sizeof(i++)", 2},
        {"sizeof **pp", 1},
        {"sizeof(u + c)", 2},
        {"sizeof \"abc\"", 4},
        {"sizeof(\"ab\" \"c\")", 4},
        {"sizeof \"\"", 1},
    };
    for (const auto& c : cases) {
        std::string code = code_of(std::string("i = ") + c.expression);
        EXPECT_NE(code.find("\tLD\tHL,#" + std::to_string(c.size) + "\n\tLD\t(_i),HL\n"),
                  std::string::npos)
            << c.expression << "\n"
            << code;
        EXPECT_EQ(code.find("INC"), std::string::npos) << c.expression;
    }
}

TEST(Types, ArithmeticConversions) {
    using namespace molvex;
    CType uc{BaseKind::char_type, true, 0, 0};
    EXPECT_TRUE(arithmetic_result(kUnsignedType, kIntType).is_unsigned_int());
    EXPECT_FALSE(arithmetic_result(uc, kIntType).is_unsigned_int());
    EXPECT_FALSE(promoted(uc).is_unsigned_int());
    EXPECT_TRUE(kCharType.pointer_to().compares_unsigned());
    EXPECT_EQ(kCharType.pointer_to().pointer_to().step(), 2);
    EXPECT_EQ(kCharType.pointer_to().step(), 1);
    EXPECT_EQ(kIntType.step(), 0);
}

// A const after a "*" belongs to that pointer: the pointer itself may not be stored into, what
// it points to may. A const typedef'd pointer is such a pointer.
TEST(Types, ConstOnAPointerIsThePointersOwn) {
    const std::string declarations =
        "char buf[2]; char *const p = buf; const char *pc; const char *const cc = \"x\";\n"
        "char *const names[] = {\"a\"}; char *const *pp = names; char **const *ppp;\n"
        "typedef char *text; const text t = buf; text const t2 = buf;\n"
        "int none(void) { return 0; }\nint (*const h)(void) = none;\n";
    const struct {
        const char* statement;
        bool refused;
    } cases[] = {
        {"p = buf", true},     {"*p = 1", false},        {"p[1] = 1", false},
        {"pc = buf", false},   {"*pc = 1", true},        {"cc = buf", true},
        {"cc[0] = 1", true},   {"names[0] = buf", true}, {"names[0][0] = 1", false},
        {"pp = names", false}, {"pp[0] = buf", true},    {"*pp[0] = 1", false},
        {"ppp = 0", false},    {"*ppp = 0", true},       {"**ppp = 0", false},
        {"t = buf", true},     {"*t = 1", false},        {"t++", true},
        {"t2 = buf", true},    {"h = none", true},       {"++p", true},
    };
    for (const auto& c : cases) {
        const std::string source = declarations + "int main() {\n" + c.statement + ";\n}\n";
        auto result = molvex::compile_text(molvex::Options{}, "types.c", source);
        const bool refused = result.console.find("assignment to const") != std::string::npos;
        EXPECT_EQ(refused, c.refused) << c.statement << "\n" << result.console;
        EXPECT_EQ(result.errors, c.refused ? 1 : 0) << c.statement << "\n" << result.console;
    }
    // The bits of a level go with it: a pointer to a const pointer is no const object itself.
    using namespace molvex;
    CType constant_pointer = kCharType;
    constant_pointer.add_pointers(PointerStars{1, 1});
    EXPECT_TRUE(constant_pointer.is_const_object());
    EXPECT_FALSE(constant_pointer.pointer_to().is_const_object());
    EXPECT_TRUE(constant_pointer.pointer_to().element().is_const_object());
    EXPECT_FALSE(constant_pointer.element().is_const_object());
    EXPECT_FALSE(constant_pointer.element().pointer_to().is_const_object());
}

} // namespace
