#!/usr/bin/env python3
"""Writes SymParseTables.h and SymParseTables.cpp: the LALR(1) tables of the
formula parser (SymParser.cpp drives them).

The parser is scannerless: its terminals are character classes, and numbers and
names are built by grammar rules from single characters. White space is no
terminal of the grammar; the table gives it one of two actions per state:
  - between tokens (after an operator, a parenthesis, a whole number or name, or
    at the start) it is skipped;
  - inside a number or a name it ends the token: the state's one reduction runs,
    and the reductions go on until a state between tokens skips it. A state
    inside a token without a reduction (after "1e", "1e-", ".") refuses it.

Run it from anywhere after changing the grammar; it rewrites both files beside it.
"""

import os
import sys

# Terminals, by character class. Only the end of input has a name shown in
# messages; every other terminal is shown as the character itself.
TERMINALS = ["eof", "dot", "digit", "e", "E", "white", "plus", "minus", "star",
             "slash", "caret", "lparen", "rparen", "letterchar"]
TERMINAL_CHARS = {"dot": ".", "plus": "+", "minus": "-", "star": "*", "slash": "/",
                  "caret": "^", "lparen": "(", "rparen": ")"}
NAMED_TERMINALS = {"eof": "eof"}

# (enum name, left side, right side). Rule 0 is the goal; accepting it ends the parse.
RULES = [
    ("Goal", "grammar", ["Equation", "eof"]),
    ("Equation", "Equation", ["real exp"]),
    ("ExpTerm", "real exp", ["real term"]),
    ("Add", "real exp", ["real exp", "plus", "real term"]),
    ("Subtract", "real exp", ["real exp", "minus", "real term"]),
    ("TermExponent", "real term", ["real exponent"]),
    ("Multiply", "real term", ["real term", "star", "real exponent"]),
    ("Divide", "real term", ["real term", "slash", "real exponent"]),
    ("ExponentFactor", "real exponent", ["real factor"]),
    ("Power", "real exponent", ["real factor", "caret", "real exponent"]),
    ("Number", "real factor", ["real"]),
    ("Name", "real factor", ["identifier"]),
    ("Call", "real factor", ["identifier", "lparen", "real exp", "rparen"]),
    ("Parenthesis", "real factor", ["lparen", "real exp", "rparen"]),
    ("Negate", "real factor", ["minus", "real factor"]),
    ("Real", "real", ["simple real"]),
    ("RealWithExponent", "real", ["simple real", "exponent field"]),
    ("IntegerDotFraction", "simple real", ["integer part", "dot", "fraction part"]),
    ("IntegerOnly", "simple real", ["integer part"]),
    ("IntegerDot", "simple real", ["integer part", "dot"]),
    ("DotFraction", "simple real", ["dot", "fraction part"]),
    ("IntegerPart", "integer part", ["integer"]),
    ("Integer", "integer", ["decimal integer"]),
    ("FirstDigit", "decimal integer", ["digit"]),
    ("NextDigit", "decimal integer", ["decimal integer", "digit"]),
    # Left-recursive, so that a long fraction does not fill the parse stack one
    # digit at a time (a number's value comes from its whole text anyway).
    ("FirstFractionDigit", "fraction part", ["digit"]),
    ("NextFractionDigit", "fraction part", ["fraction part", "digit"]),
    ("ExponentLower", "exponent field", ["e", "signed exponent"]),
    ("ExponentUpper", "exponent field", ["E", "signed exponent"]),
    ("UnsignedExponent", "signed exponent", ["exponent"]),
    ("PlusExponent", "signed exponent", ["plus", "exponent"]),
    ("MinusExponent", "signed exponent", ["minus", "exponent"]),
    ("FirstExponentDigit", "exponent", ["digit"]),
    ("NextExponentDigit", "exponent", ["exponent", "digit"]),
    ("Identifier", "identifier", ["letter"]),
    ("IdentifierWithTail", "identifier", ["letter", "ident tail"]),
    ("TailFirst", "ident tail", ["letter_number"]),
    ("TailNext", "ident tail", ["ident tail", "letter_number"]),
    ("LetterChar", "letter", ["letterchar"]),
    ("LetterLowerE", "letter", ["e"]),
    ("LetterUpperE", "letter", ["E"]),
    ("LetterNumberChar", "letter_number", ["letterchar"]),
    ("LetterNumberLowerE", "letter_number", ["e"]),
    ("LetterNumberUpperE", "letter_number", ["E"]),
    ("LetterNumberDigit", "letter_number", ["digit"]),
]

# The nonterminals that make up a number or a name: white space ends them.
TOKEN_NONTERMINALS = {"real", "simple real", "integer part", "integer", "decimal integer",
                      "fraction part", "exponent field", "signed exponent", "exponent",
                      "identifier", "ident tail", "letter", "letter_number"}

NONTERMINALS = []
for _, lhs, _ in RULES:
    if lhs not in NONTERMINALS:
        NONTERMINALS.append(lhs)

# Action kinds, as SymParseTables.h names them.
SHIFT, REDUCE, SHIFT_REDUCE, ACCEPT, SKIP = 0, 1, 2, 3, 4


def first_sets():
    first = {t: {t} for t in TERMINALS}
    for n in NONTERMINALS:
        first[n] = set()
    changed = True
    while changed:
        changed = False
        for _, lhs, rhs in RULES:
            add = first[rhs[0]]  # no rule is empty
            if not add <= first[lhs]:
                first[lhs] |= add
                changed = True
    return first


FIRST = first_sets()


def closure(items):
    """items: set of (rule, dot, lookahead)."""
    result = set(items)
    work = list(items)
    while work:
        rule, dot, look = work.pop()
        rhs = RULES[rule][2]
        if dot >= len(rhs) or rhs[dot] not in NONTERMINALS:
            continue
        follow = FIRST[rhs[dot + 1]] if dot + 1 < len(rhs) else {look}
        for r, (_, lhs, _) in enumerate(RULES):
            if lhs != rhs[dot]:
                continue
            for la in follow:
                item = (r, 0, la)
                if item not in result:
                    result.add(item)
                    work.append(item)
    return frozenset(result)


def goto(items, symbol):
    moved = {(r, d + 1, la) for r, d, la in items
             if d < len(RULES[r][2]) and RULES[r][2][d] == symbol}
    return closure(moved) if moved else None


def core_of(items):
    return frozenset((r, d) for r, d, _ in items)


def build_lalr():
    start = closure({(0, 0, "eof")})
    cores = [core_of(start)]
    states = [set(start)]
    transitions = {}
    work = [0]
    while work:
        i = work.pop()
        items = frozenset(states[i])
        symbols = []
        for r, d, _ in items:
            rhs = RULES[r][2]
            if d < len(rhs) and rhs[d] not in symbols:
                symbols.append(rhs[d])
        for symbol in symbols:
            target = goto(items, symbol)
            c = core_of(target)
            if c in cores:
                j = cores.index(c)
                if not target <= states[j]:
                    states[j] |= target
                    work.append(j)
            else:
                j = len(states)
                cores.append(c)
                states.append(set(target))
                work.append(j)
            transitions[(i, symbol)] = j
    return states, transitions


def kernel(items, index):
    if index == 0:
        return {(0, 0)}
    return {(r, d) for r, d, _ in items if d > 0}


def build_tables():
    states, transitions = build_lalr()
    actions = []
    gotos = []
    for i, items in enumerate(states):
        act = {}

        def put(terminal, action):
            if terminal in act and act[terminal] != action:
                sys.exit("conflict in state %d on %s: %s / %s" % (i, terminal, act[terminal], action))
            act[terminal] = action

        for r, d, la in items:
            rhs = RULES[r][2]
            if d == len(rhs):
                if r != 0:
                    put(la, (REDUCE, r))
            elif rhs[d] in TERMINALS:
                if r == 0 and rhs[d] == "eof":
                    put("eof", (ACCEPT, 0))
                else:
                    put(rhs[d], (SHIFT, transitions[(i, rhs[d])]))
        # White space: skipped between tokens, ends a token inside one.
        lhs_kinds = {RULES[r][1] in TOKEN_NONTERMINALS for r, _ in kernel(items, i)}
        if len(lhs_kinds) != 1:
            sys.exit("state %d mixes token and expression items" % i)
        if lhs_kinds == {False}:
            put("white", (SKIP, 0))
        else:
            reductions = {a for a in act.values() if a[0] == REDUCE}
            if len(reductions) > 1:
                sys.exit("state %d inside a token has several reductions" % i)
            if reductions:
                put("white", reductions.pop())
        gotos.append(sorted((NONTERMINALS.index(s), t) for (k, s), t in transitions.items()
                            if k == i and s in NONTERMINALS))
        actions.append(act)

    # A shift into a state whose only move is one reduction of a rule that ends
    # with the shifted terminal becomes shift-and-reduce; such states drop out.
    def only_reduction(state):
        acts = set(a for t, a in actions[state].items() if t != "white")
        if len(acts) == 1 and not gotos[state]:
            kind, rule = next(iter(acts))
            if kind == REDUCE:
                return rule
        return None

    for act in actions:
        for terminal, (kind, target) in list(act.items()):
            if kind == SHIFT:
                rule = only_reduction(target)
                if rule is not None and RULES[rule][2][-1] == terminal:
                    act[terminal] = (SHIFT_REDUCE, rule)

    # Renumber the states still reachable.
    reachable = [0]
    for i in reachable:
        for kind, target in actions[i].values():
            if kind == SHIFT and target not in reachable:
                reachable.append(target)
        for _, target in gotos[i]:
            if target not in reachable:
                reachable.append(target)
    number = {old: new for new, old in enumerate(reachable)}
    out_actions, out_gotos = [], []
    for old in reachable:
        row = []
        for terminal, (kind, param) in actions[old].items():
            if kind == SHIFT:
                param = number[param]
            row.append((TERMINALS.index(terminal), kind, param))
        out_actions.append(sorted(row))
        out_gotos.append([(n, number[t]) for n, t in gotos[old]])
    return out_actions, out_gotos


def c_name(symbol):
    if symbol in ("e", "E"):
        return "LowerE" if symbol == "e" else "UpperE"
    return "".join(part.capitalize() for part in symbol.replace("_", " ").split())


def write(actions, gotos, folder):
    script = os.path.basename(__file__)
    header = [
        "#pragma once",
        "// Generated by %s: the LALR(1) tables of the formula parser. Do not edit." % script,
        "",
        "#include <cstdint>",
        "",
        "namespace NSymParse {",
        "",
        "// Character classes, the parser's terminals; kNoClass is in no table.",
        "enum ETerminal : std::uint8_t {",
    ]
    header += ["    k%s = %d," % (c_name(t), i) for i, t in enumerate(TERMINALS)]
    header += ["    kNoClass = %d," % len(TERMINALS), "};", "",
               "enum ENonterminal : std::uint8_t {"]
    header += ["    kNt%s = %d," % (c_name(n), i) for i, n in enumerate(NONTERMINALS)]
    header += ["};", "", "enum ERule : std::uint8_t {"]
    header += ["    kRule%s = %d," % (name, i) for i, (name, _, _) in enumerate(RULES)]
    header += ["};", "",
               "enum EAction : std::uint8_t { kShift, kReduce, kShiftReduce, kAccept, kSkip };",
               "",
               "struct SAction {",
               "    std::uint8_t terminal;",
               "    EAction kind;",
               "    std::uint8_t parameter;  // the next state (shift) or the rule (reduce, shift-reduce)",
               "};",
               "",
               "struct SGoto {",
               "    std::uint8_t nonterminal;",
               "    std::uint8_t state;",
               "};",
               "",
               "struct SRule {",
               "    std::uint8_t nonterminal;  // left side",
               "    std::uint8_t length;       // symbols on the right side",
               "};",
               "",
               "// A state's entries: actions sorted by terminal (any other terminal is an",
               "// error), gotos sorted by nonterminal.",
               "struct SState {",
               "    std::uint16_t firstAction;",
               "    std::uint8_t actionCount;",
               "    std::uint16_t firstGoto;",
               "    std::uint8_t gotoCount;",
               "};",
               "",
               "constexpr int kStateCount = %d;" % len(actions),
               "extern const SState kStates[kStateCount];",
               "extern const SAction kActions[];",
               "extern const SGoto kGotos[];",
               "extern const SRule kRules[];",
               "// The name a terminal is shown by in messages, or null.",
               "extern const char* const kTerminalNames[kNoClass];",
               "",
               "}  // namespace NSymParse",
               ""]

    source = ["// Generated by %s from the formula grammar. Do not edit." % script,
              '#include "core/formula/SymParseTables.h"',
              "",
              "namespace NSymParse {",
              "",
              "const SState kStates[kStateCount] = {"]
    flat_actions, flat_gotos = [], []
    for i, (row, go) in enumerate(zip(actions, gotos)):
        source.append("    {%d, %d, %d, %d},  // %d" % (len(flat_actions), len(row), len(flat_gotos), len(go), i))
        flat_actions += row
        flat_gotos += go
    kinds = ["kShift", "kReduce", "kShiftReduce", "kAccept", "kSkip"]
    source += ["};", "", "const SAction kActions[] = {"]
    for terminal, kind, param in flat_actions:
        source.append("    {k%s, %s, %d}," % (c_name(TERMINALS[terminal]), kinds[kind], param))
    source += ["};", "", "const SGoto kGotos[] = {"]
    for nonterminal, state in flat_gotos:
        source.append("    {kNt%s, %d}," % (c_name(NONTERMINALS[nonterminal]), state))
    source += ["};", "", "const SRule kRules[] = {"]
    for name, lhs, rhs in RULES:
        source.append("    {kNt%s, %d},  // %s -> %s" % (c_name(lhs), len(rhs), lhs, " ".join(rhs)))
    source += ["};", "", "const char* const kTerminalNames[kNoClass] = {"]
    for t in TERMINALS:
        source.append("    %s," % ('"%s"' % NAMED_TERMINALS[t] if t in NAMED_TERMINALS else "nullptr"))
    source += ["};", "", "}  // namespace NSymParse", ""]

    with open(os.path.join(folder, "SymParseTables.h"), "w") as f:
        f.write("\n".join(header))
    with open(os.path.join(folder, "SymParseTables.cpp"), "w") as f:
        f.write("\n".join(source))
    print("%d states, %d actions, %d gotos" % (len(actions), len(flat_actions), len(flat_gotos)))


if __name__ == "__main__":
    acts, gos = build_tables()
    write(acts, gos, os.path.dirname(os.path.abspath(__file__)))
