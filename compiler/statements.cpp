// Statements: blocks with their locals and every statement kind. Control flow becomes numbered
// labels and jumps; every path into a label arrives with the same stack level.
#include "compiler.h"

#include <algorithm>

namespace molvex {

bool Compiler::enter_nesting() {
    if (nesting_ >= kNestingMax) {
        // Fatal: the rest of the file is not read, so the levels that unwind report nothing.
        report_error("too deeply nested");
        stopped_ = true;
        input_ended_ = true;
        clear_line();
        return false;
    }
    ++nesting_;
    return true;
}

// Under -g the assembler records where the code of this line begins; the linker turns the
// records into the program's line table.
void Compiler::mark_source_line() {
    if (!opt_.line_records) return;
    skip_blanks();
    if (line_number_ == marked_line_ && source_name_ == marked_name_) return;
    // A name that would end the directive's line cannot be written in it.
    if (source_name_.find_first_of("\n\r") != std::string::npos) return;
    marked_line_ = line_number_;
    marked_name_ = source_name_;
    out_tab_str(".line\t");
    out_str(std::to_string(line_number_));
    out_str(",\"");
    out_str(source_name_);
    out_str("\"");
    out_newline();
}

void Compiler::compile_statement(bool function_body) {
    if (at_end_of_input()) return;
    mark_source_line();
    if (function_body) {
        if (match_token("{")) {
            // A header that had an error has ended.
            end_of_construct();
            compile_compound(true);
            return;
        }
        report_error("function requires compound statement");
    }
    dispatch_statement();
}

void Compiler::dispatch_statement() {
    if (!enter_nesting()) return;
    mark_source_line();
    if (match_token("{")) {
        compile_compound(false);
    } else if (match_keyword("if")) {
        statement_if();
    } else if (match_keyword("while")) {
        statement_while();
    } else if (match_keyword("switch")) {
        statement_switch();
    } else if (match_keyword("do")) {
        statement_do();
        need_semicolon();
    } else if (match_keyword("for")) {
        statement_for();
    } else if (match_keyword("return")) {
        statement_return();
        need_semicolon();
    } else if (match_keyword("break")) {
        statement_break();
        need_semicolon();
    } else if (match_keyword("continue")) {
        statement_continue();
        need_semicolon();
    } else if (match_token(";")) {
    } else if (match_keyword("case")) {
        statement_case();
        compile_statement(false);
    } else if (match_keyword("default")) {
        statement_default();
        compile_statement(false);
    } else if (match_keyword("goto")) {
        statement_goto();
        need_semicolon();
    } else if (at_goto_label()) {
        statement_label();
    } else if (match_token("#asm")) {
        copy_asm_block();
    } else if (match_token("#line")) {
        drop_rest_of_line();
    } else if (match_pragma()) {
        compile_pragma();
    } else {
        parse_expression(true, false, false);
        need_semicolon();
    }
    leave_nesting();
    end_of_construct();
}

void Compiler::compile_compound(bool function_body) {
    ++block_depth_;
    int saved_local = local_count_;
    int saved_stack = stack_offset_;
    // The function's parameters and its outer block are one scope, as in C.
    const int saved_scope = scope_base_;
    if (!function_body) scope_base_ = local_count_;
    // Declarations may follow statements; the function's outer level is where its first
    // statement begins, and later locals are freed before its exit.
    bool declarations = true;
    while (!match_token("}")) {
        if (at_end_of_input()) {
            scope_base_ = saved_scope;
            return;
        }
        if (declare_locals(false)) continue;
        if (declarations) {
            declarations = false;
            if (function_body) function_level_ = stack_offset_;
            continue;
        }
        dispatch_statement();
    }
    --block_depth_;
    scope_base_ = saved_scope;
    end_scope();
    if (function_body) {
        if (declarations) function_level_ = stack_offset_;
        return;
    }
    // An inner block frees its locals where it ends, so that a loop body does not grow the
    // stack on each pass and the code after the block finds the level it expects.
    restore_levels(saved_local, saved_stack);
}

// A local declaration, or false with nothing consumed but blanks. In the first clause of a
// "for" each name may take an initial value.
bool Compiler::declare_locals(bool for_clause) {
    if (!for_clause && static_assertion()) {
        end_of_construct();
        return true;
    }
    // An extern declaration names a global, also from inside a function.
    if (!for_clause && match_keyword("extern")) {
        declare_globals(STORAGE_EXTERN);
        end_of_construct();
        return true;
    }
    if (match_keyword("typedef")) {
        declare_typedef();
        end_of_construct();
        return true;
    }
    enum { plain, register_class, static_class } cls = plain;
    if (match_keyword("register") || match_keyword("auto")) {
        cls = register_class;
    } else if (!for_clause && match_keyword("static")) {
        cls = static_class;
    }
    skip_blanks();
    CType type;
    if (!read_type_specifiers(type)) {
        if (cls == plain) return false;
        type = kIntType;
    }
    const int type_count = specified_count_;
    while (!at_statement_end()) {
        CType t = type;
        const PointerStars stars = read_pointer_stars();
        const bool nested = nested_declarator_follows();
        // An array typedef under "*" or in parentheses is the array type it stands for.
        if (type_count != 0 && (stars.count != 0 || nested)) t = array_of(type, type_count);
        t.add_pointers(stars);
        Name name{};
        bool named = false;
        if (nested) {
            own_params_ = -1;
            t = read_declarator_rest(t, name);
            named = name[0] != 0;
        } else {
            named = read_symbol_name(name);
        }
        // A function declared in a block: a prototype of a global one, as with extern.
        const bool function =
            nested ? t.is_function() : at_token("(") || (t.is_function() && !at_token("["));
        if (named && function) {
            if (nested) {
                declare_nested_function(name, t, STORAGE_EXTERN, false);
            } else if (match_token("(")) {
                declare_prototype(name, t, STORAGE_EXTERN);
            } else {
                declare_function_of_type(name, t, STORAGE_EXTERN);
            }
            if (!match_token(",")) break;
            continue;
        }
        if (!named) {
            report_illegal_name();
        } else if (find_in_scope(name.data()) != nullptr) {
            report_already_defined(name.data());
        }
        int ident = IDENT_VARIABLE;
        int count = 1;
        int size;
        if (nested) {
            split_array(t, ident, count);
            size = ident == IDENT_ARRAY ? count * t.size() : t.size();
        } else if (type_count != 0 && stars.count == 0) {
            ident = IDENT_ARRAY;
            count = type_count;
            if (match_token("[")) {
                // An array of the typedef's rows.
                count = array_size(name.data());
                t = read_declarator_suffixes(array_of(type, type_count));
            }
            size = count * t.size();
        } else if (match_token("[")) {
            int n = array_size(name.data());
            if (at_token("[")) t = read_declarator_suffixes(t);
            // "t[] = { ... }" takes its size from the list.
            if (n != 0 || initial_value_follows()) {
                ident = IDENT_ARRAY;
                count = n;
                size = n * t.size();
            } else {
                t = t.pointer_to();
                size = kIntSize;
            }
        } else {
            size = t.size();
        }
        if (t.is_function()) {
            report_error("function types are not supported", name.data());
            t = t.decayed();
            size = kIntSize;
        }
        if (t.is_void()) {
            report_error("void variable", named ? name.data() : "");
            t = kIntType;
            size = kIntSize;
        }
        check_complete(t, named ? name.data() : "");
        const bool initialised = match_token("=");
        if (!named) {
            if (initialised) skip_initial_value();
        } else if (cls == static_class) {
            if (initialised) {
                initialise_local_static(name, ident, t, count);
            } else {
                add_local(name.data(), ident, t, size, STORAGE_LSTATIC);
            }
        } else {
            // What an array's initialiser holds is read before its storage is taken when it
            // decides the size, and for a string, which costs no code.
            LocalArrayInit early;
            if (initialised && (ident == IDENT_ARRAY || t.is_record())) {
                early = read_local_array_init(t, count);
                size = count * t.size();
            }
            int before = local_count_;
            stack_offset_ = gen_adjust_stack(stack_offset_ - size);
            SymbolEntry* sym = add_local(name.data(), ident, t, stack_offset_, STORAGE_AUTO);
            if (sym != nullptr && local_count_ != before) {
                sym->bytes = size;
                if (early.kind != LocalArrayInit::Kind::none) {
                    store_local_array_init(*sym, count, early);
                } else if (initialised) {
                    initialise_local(*sym);
                }
            } else if (initialised && early.kind == LocalArrayInit::Kind::none) {
                skip_initial_value();
            }
        }
        if (named && ident == IDENT_ARRAY)
            if (const SymbolEntry* sym = find_in_scope(name.data())) check_room(*sym);
        if (!match_token(",")) break;
    }
    need_semicolon();
    end_of_construct();
    return true;
}

// "= expression" after a local's name: the value stored into it.
void Compiler::initialise_local(const SymbolEntry& sym) {
    skip_blanks();
    if ((sym.type.is_record() || sym.type.is_array()) && cur_char() == '{') {
        initialise_local_record(sym);
        return;
    }
    if (sym.ident == IDENT_ARRAY) {
        initialise_local_list(sym, sym.bytes / std::max(1, sym.type.size()));
        return;
    }
    gen_local_address(sym);
    gen_push();
    long number = 0;
    const bool lone = lone_number_follows(number);
    LValue value;
    if (parse_assignment(value) != 0) gen_rvalue(value);
    if (lone && !sym.type.is_bool()) warn_if_cut(number, sym.type);
    if ((sym.type.is_record() || value.type.is_record()) && !sym.type.same_as(value.type))
        report_error("incompatible structures");
    convert_for_store(value, sym.type);
    gen_store_indirect(sym.type);
}

void Compiler::restore_levels(int local_level, int stack_level) {
    local_count_ = local_level;
    stack_offset_ = gen_adjust_stack(stack_level);
}

void Compiler::statement_if() {
    int saved_local = local_count_;
    int saved_stack = stack_offset_;
    int false_label = new_label();
    parse_condition(false_label, false);
    compile_statement(false);
    restore_levels(saved_local, saved_stack);
    if (match_keyword("else")) {
        int end_label = new_label();
        gen_jump(end_label);
        define_label(false_label);
        compile_statement(false);
        restore_levels(saved_local, saved_stack);
        define_label(end_label);
    } else {
        define_label(false_label);
    }
}

void Compiler::statement_while() {
    LoopEntry entry;
    entry.local_level = local_count_;
    entry.stack_level = stack_offset_;
    entry.kind = LOOP_WHILE;
    entry.cond_label = new_label();
    entry.exit_label = new_label();
    bool pushed = push_loop(entry);
    define_label(entry.cond_label);
    parse_condition(entry.exit_label, false);
    compile_statement(false);
    gen_jump(entry.cond_label);
    define_label(entry.exit_label);
    restore_levels(entry.local_level, entry.stack_level);
    if (pushed) pop_loop();
}

void Compiler::statement_do() {
    LoopEntry entry;
    entry.local_level = local_count_;
    entry.stack_level = stack_offset_;
    entry.kind = LOOP_DO;
    entry.body_label = new_label();
    entry.cond_label = new_label();
    entry.exit_label = new_label();
    bool pushed = push_loop(entry);
    define_label(entry.body_label);
    compile_statement(false);
    if (!match_token("while")) {
        report_error("missing while");
        restore_levels(entry.local_level, entry.stack_level);
        if (pushed) pop_loop();
        return;
    }
    define_label(entry.cond_label);
    parse_condition(entry.body_label, true);
    define_label(entry.exit_label);
    restore_levels(entry.local_level, entry.stack_level);
    if (pushed) pop_loop();
}

void Compiler::statement_for() {
    LoopEntry local_copy;
    local_copy.local_level = local_count_;
    local_copy.stack_level = stack_offset_;
    local_copy.kind = LOOP_FOR;
    local_copy.cond_label = new_label();
    local_copy.step_label = new_label();
    local_copy.body_label = new_label();
    local_copy.exit_label = new_label();
    bool pushed = push_loop(local_copy);
    LoopEntry& entry = pushed ? loops_[loop_count_ - 1] : local_copy;
    const int saved_stack = local_copy.stack_level;
    const int body = entry.body_label;
    const int exit = entry.exit_label;
    need_token("(");
    // The loop's declarations are a scope of their own around its body.
    const int saved_scope = scope_base_;
    scope_base_ = local_count_;
    const int entries_before = entries_;
    if (declare_locals(true)) {
        // The loop's own locals stay allocated on every path to its exit, freed after it.
        entry.stack_level = stack_offset_;
    } else if (!match_token(";")) {
        parse_expression(true, false, false);
        need_semicolon();
    }
    define_label(entry.cond_label);
    const ListMark test_start = out_->position();
    const int test_depth = stack_offset_;
    last_counter_test_ = CounterTest{};
    CounterTest test;
    if (match_token(";")) {
        entry.cond_label = body;
    } else {
        const CType type = parse_expression(true);
        refuse_record(type);
        if (last_counter_test_.out == out_ && last_counter_test_.start == test_start &&
            last_counter_test_.end == out_->position())
            test = last_counter_test_;
        gen_test_jump(body, true, type);
        gen_jump(exit);
        need_semicolon();
    }
    // The counter's stores: the start before the test, one step, none in the body.
    SymbolEntry* const counter = test.counter;
    const int start_writes = counter != nullptr ? counter->writes : 0;
    const bool started = counter != nullptr && counter->last_write == kWriteConstant;
    const long start = counter != nullptr ? counter->written_value : 0;
    define_label(entry.step_label);
    if (match_token(")")) {
        entry.step_label = entry.cond_label;
    } else {
        parse_expression(true, false, false);
        need_token(")");
        gen_jump(entry.cond_label);
    }
    const int step_writes = counter != nullptr ? counter->writes : 0;
    const std::uint8_t step = counter != nullptr ? counter->last_write : std::uint8_t{kWriteOther};
    define_label(body);
    compile_statement(false);
    if (started && step_writes == start_writes + 1 && counter->writes == step_writes &&
        !counter->address_taken && entries_ == entries_before &&
        counter_test_fits_byte(test, start, step))
        narrow_counter_test(test, test_depth);
    gen_jump(entry.step_label);
    define_label(exit);
    restore_levels(local_copy.local_level, saved_stack);
    scope_base_ = saved_scope;
    if (pushed) pop_loop();
}

// Whether a loop's test of its counter against a constant sees the counter only in 0 to 255:
// it starts at start and moves by one in the direction of step, stopping at the bound.
bool Compiler::counter_test_fits_byte(const CounterTest& test, long start,
                                      std::uint8_t step) const {
    if (start < 0 || start > 255 || test.bound < 0) return false;
    if (step == kWriteStepUp) {
        // i < k stops at k, i <= k at k + 1.
        if (test.op == '<') return test.bound <= 255;
        if (test.op == 'l') return test.bound <= 254;
        return false;
    }
    if (step == kWriteStepDown) {
        // i > k stops at k, i >= k at k - 1.
        if (test.op == '>') return test.bound <= 255;
        if (test.op == 'g') return test.bound >= 1 && test.bound <= 255;
    }
    return false;
}

// The test, a word comparison, rewritten as the comparison of the counter's low byte: the
// counter's high byte is 0 wherever the test is made.
void Compiler::narrow_counter_test(const CounterTest& test, int depth) {
    if (test.start.text != test.end.text) return;
    const ListMark tail = out_->position();
    const int saved_depth = stack_offset_;
    stack_offset_ = depth;
    gen_local_address(*test.counter);
    gen_fetch_indirect(test.counter->type);
    gen_byte_compare_constant(test.op, false, test.bound);
    stack_offset_ = saved_depth;
    std::vector<ListItem>& items = out_->items();
    using Offset = std::vector<ListItem>::difference_type;
    std::vector<ListItem> code(items.begin() + static_cast<Offset>(tail.items), items.end());
    items.erase(items.begin() + static_cast<Offset>(tail.items), items.end());
    items.erase(items.begin() + static_cast<Offset>(test.start.items),
                items.begin() + static_cast<Offset>(test.end.items));
    items.insert(items.begin() + static_cast<Offset>(test.start.items), code.begin(), code.end());
    // Every place noted in the list after the test has moved.
    last_constant_.out = nullptr;
    last_counter_test_ = CounterTest{};
}

void Compiler::statement_switch() {
    LoopEntry local_copy;
    local_copy.local_level = local_count_;
    local_copy.stack_level = stack_offset_;
    local_copy.kind = LOOP_SWITCH;
    local_copy.body_label = new_label(); // the case table
    local_copy.exit_label = new_label();
    local_copy.step_label = local_copy.exit_label; // default, until one is met
    local_copy.cond_label = case_count_;
    bool pushed = push_loop(local_copy);
    LoopEntry& entry = pushed ? loops_[loop_count_ - 1] : local_copy;
    gen_load(Reg::hl, imm_label(entry.body_label));
    gen_push();
    need_token("(");
    int beyond_cases = -1;
    if (parse_expression(true).is_long()) {
        // The cases are ints: a long beyond an int's range goes to the default, through the
        // table's end given to the case routine in place of the table.
        entry.on_long = true;
        beyond_cases = new_label();
        gen_long_switch_range(beyond_cases);
    }
    need_token(")");
    // The case routine takes the table address off the stack.
    stack_offset_ = wrap16(stack_offset_ + 2);
    gen_switch_jump();
    compile_statement(false);
    stack_offset_ = gen_adjust_stack(entry.stack_level);
    gen_jump(entry.exit_label);

    gen_data_area();
    define_label(entry.body_label);
    int first = entry.cond_label;
    for (int i = first; i < case_count_; ++i) {
        if ((i - first) % 4 == 0) {
            gen_def_word();
        } else {
            out_char(',');
        }
        out_decimal(cases_[i].value);
        out_char(',');
        print_label(cases_[i].label);
        if ((i - first) % 4 == 3 || i + 1 == case_count_) out_newline();
    }
    if (beyond_cases >= 0) define_label(beyond_cases);
    gen_def_word();
    print_label(entry.step_label);
    out_str(",0\n");
    gen_code_area();

    define_label(entry.exit_label);
    restore_levels(local_copy.local_level, local_copy.stack_level);
    case_count_ = first;
    if (pushed) pop_loop();
}

// A case or default label: the case routine jumps here with the stack level the switch began
// with; code falling through from above may hold the locals of enclosing blocks. The jump in
// then allocates the same space, so both paths go on alike.
void Compiler::define_case_label(int label, const LoopEntry& sw) {
    ++entries_;
    int move = wrap16(stack_offset_ - sw.stack_level);
    if (move == 0) {
        define_label(label);
        return;
    }
    int fall_through = new_label();
    gen_jump(fall_through);
    define_label(label);
    gen_move_stack(move);
    define_label(fall_through);
}

void Compiler::statement_case() {
    LoopEntry* sw = top_switch();
    if (sw == nullptr) report_error("no active switch");
    // The label is read also outside a switch, so that the statement after it compiles.
    int value = 0;
    ConstValue constant;
    if (!const_expression(constant) || constant.is_address()) {
        report_error("bad case label");
    } else {
        value = wrap16(constant.value);
        // A case of a switch on a long is compared with the long's value: it must be an int.
        const long number = number_of(constant.value, constant.type);
        if (sw != nullptr && sw->on_long && (number < -32768 || number > 32767))
            report_error("a case of a long switch must fit an int");
    }
    if (sw != nullptr) {
        int label = add_case(value);
        if (label >= 0) define_case_label(label, *sw);
    }
    if (!match_token(":")) report_error("missing colon");
}

void Compiler::statement_default() {
    LoopEntry* sw = top_switch();
    if (sw == nullptr) {
        report_error("no active switch");
        match_token(":");
        return;
    }
    int label = new_label();
    sw->step_label = label;
    define_case_label(label, *sw);
    if (!match_token(":")) report_error("missing colon");
}

void Compiler::statement_return() {
    if (return_type_.is_record()) {
        return_record();
    } else if (!at_statement_end()) {
        const CType type = parse_expression(true, return_type_.is_long() || return_type_.is_bool());
        // An unsigned char or signed char function's value is a byte, whatever was computed
        // for it. A plain char function keeps the whole value in HL, as programs of the old
        // dialect had it.
        const bool byte_result = return_type_.is_exact_byte();
        if (return_type_.is_bool()) {
            gen_to_bool(type);
        } else if (return_type_.is_long() ||
                   (byte_result && !holds_byte_range(type, return_type_))) {
            gen_convert(type, return_type_);
        }
    }
    // The common exit frees the outer block's locals; those of inner blocks are freed here.
    gen_move_stack(function_level_ - stack_offset_);
    gen_jump(return_label_);
}

// The value of a function that returns a structure is copied into the function's own return
// space, whose address is returned in HL; the caller copies it from there before it calls the
// function again.
void Compiler::return_record() {
    if (at_statement_end()) {
        report_error("a structure must be returned");
        return;
    }
    LValue lv;
    if (parse_assignment(lv) != 0) gen_rvalue(lv);
    if (!lv.type.same_as(return_type_)) report_error("incompatible structures");
    if (return_space_ < 0) {
        gen_storage_area();
        return_space_ = new_label();
        print_label(return_space_);
        out_str(":\n");
        gen_def_storage();
        out_decimal(return_type_.size());
        out_newline();
        gen_code_area();
    }
    gen_load(Reg::de, imm_label(return_space_));
    gen_record_copy(return_type_.size());
}

void Compiler::statement_break() {
    LoopEntry* entry = top_loop();
    if (entry == nullptr) return;
    gen_move_stack(entry->stack_level - stack_offset_);
    gen_jump(entry->exit_label);
}

void Compiler::statement_continue() {
    LoopEntry* entry = find_loop();
    if (entry == nullptr) return;
    gen_move_stack(entry->stack_level - stack_offset_);
    gen_jump(entry->kind == LOOP_FOR ? entry->step_label : entry->cond_label);
}

// ---- goto and labels

// Whether a statement begins with "name:" (not "name::"). Nothing is consumed.
bool Compiler::at_goto_label() {
    skip_blanks();
    if (!is_alpha(cur_char())) return false;
    int i = line_pos_;
    while (is_alnum(line_[i])) ++i;
    while (line_[i] == ' ' || line_[i] == '\t') ++i;
    return line_[i] == ':' && line_[i + 1] != ':';
}

GotoLabel* Compiler::find_goto_label(const Name& name) {
    for (int i = 0; i < goto_label_count_; ++i)
        if (word_length(goto_labels_[i].name.data(), name.data(), kNameMax) != 0)
            return &goto_labels_[i];
    if (goto_label_count_ == kGotoLabelMax) {
        report_error("too many labels", name.data());
        return nullptr;
    }
    GotoLabel& entry = goto_labels_[goto_label_count_++];
    entry = GotoLabel{name, new_label(), 0, false};
    return &entry;
}

void Compiler::statement_label() {
    ++entries_;
    Name name{};
    read_symbol_name(name);
    match_token(":");
    GotoLabel* entry = find_goto_label(name);
    if (entry != nullptr) {
        if (entry->defined) {
            report_already_defined(name.data());
        } else {
            entry->defined = true;
            entry->stack_level = stack_offset_;
            define_label(entry->label);
        }
    }
    // A label may end a block.
    if (!at_token("}")) compile_statement(false);
}

void Compiler::statement_goto() {
    Name name{};
    if (!read_symbol_name(name)) {
        report_error("illegal symbol name");
        return;
    }
    GotoLabel* entry = find_goto_label(name);
    if (entry == nullptr) return;
    if (entry->defined) {
        gen_move_stack(entry->stack_level - stack_offset_);
        gen_jump(entry->label);
        return;
    }
    if (pending_goto_count_ == kPendingGotoMax) {
        report_error("too many gotos", name.data());
        return;
    }
    PendingGoto& pending = pending_gotos_[pending_goto_count_++];
    pending =
        PendingGoto{new_label(), static_cast<int>(entry - goto_labels_.data()), stack_offset_};
    gen_jump(pending.stub);
}

// After the function's code: the stubs of the gotos that jumped ahead, and the labels that
// were gone to but never defined.
void Compiler::finish_gotos() {
    end_of_construct();
    for (int i = 0; i < pending_goto_count_; ++i) {
        const PendingGoto& pending = pending_gotos_[i];
        const GotoLabel& target = goto_labels_[pending.target];
        define_label(pending.stub);
        gen_move_stack(target.stack_level - pending.stack_level);
        gen_jump(target.label);
    }
    for (int i = 0; i < goto_label_count_; ++i)
        if (!goto_labels_[i].defined) report_error("undefined label", goto_labels_[i].name.data());
    goto_label_count_ = 0;
    pending_goto_count_ = 0;
}

} // namespace molvex
