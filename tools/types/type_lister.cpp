/*
 * Finds type definitions by following braces instead of parsing C++. Read blanks what is not code,
 * splits the rest into tokens, and collects them in head until a brace, a semicolon or an access
 * label ends the declaration. At an opening brace, Head decides from those tokens and the
 * enclosing Scope what begins, and the new scope goes on a stack that closing braces pop. Named
 * types directly inside a listing scope go into the set that successive calls of Read share.
 */
#include "types/type_lister.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quorvex::types {
namespace {

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Blanks the text from `from` up to `to`, keeping its line breaks.
void Blank(std::string& text, std::size_t from, std::size_t to) {
    to = std::min(to, text.size());
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] != '\n') text[i] = ' ';
    }
}

// Returns the index after the closing quote. A backslash skips the character after it: in "a\"b"
// the index goes 1, 2, 4, 5 and the result is 6. An unclosed literal ends at its line break. The
// result may pass the end of the text, so the caller clamps it.
std::size_t EndOfQuoted(const std::string& text, std::size_t open) {
    const char quote = text[open];
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
    return i + 1;
}

/// R"delimiter( ... )delimiter"
std::size_t EndOfRaw(const std::string& text, std::size_t quote) {
    const std::size_t paren = text.find('(', quote);
    if (paren == std::string::npos) return text.size();
    // For R"x(a)b)x" the closing mark is )x", so the bare parenthesis after the a does not end the
    // literal.
    const std::string closing = ")" + text.substr(quote + 1, paren - quote - 1) + "\"";
    const std::size_t end = text.find(closing, paren);
    return end == std::string::npos ? text.size() : end + closing.size();
}

std::size_t EndOfDirective(const std::string& text, std::size_t hash) {
    std::size_t end = text.find('\n', hash);
    while (end != std::string::npos && end > 0 && text[end - 1] == '\\') end = text.find('\n', end + 1);
    return end == std::string::npos ? text.size() : end;
}

// Comments earlier on the line have already been turned into spaces when this runs, so a directive
// after one is still recognised.
bool StartsLine(const std::string& text, std::size_t at) {
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
    return at == 0 || text[at - 1] == '\n';
}

/// What is left is code: comments, literals and directives become blanks.
std::string CodeOnly(std::string_view source) {
    std::string text(source);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        std::size_t end = i;
        if (c == '/' && next == '/') {
            end = text.find('\n', i);
        } else if (c == '/' && next == '*') {
            end = text.find("*/", i + 2);
            if (end != std::string::npos) end += 2;
        } else if (c == '#' && StartsLine(text, i)) {
            end = EndOfDirective(text, i);
        } else if (c == 'R' && next == '"' &&
                   (i == 0 || !IsWordChar(text[i - 1]) || text[i - 1] == '8' || text[i - 1] == 'u' ||
                    text[i - 1] == 'U' || text[i - 1] == 'L')) {
            // Raw strings are caught at their R, one character before the quote. Left to the
            // branch below, a literal would end at its first inner quote or line break.
            end = EndOfRaw(text, i + 1);
        } else if (c == '"' || (c == '\'' && (i == 0 || !IsWordChar(text[i - 1])))) {
            // A quote after a digit separates its thousands.
            end = EndOfQuoted(text, i);
        }
        if (end == i) {
            ++i;
            continue;
        }
        // For an unclosed comment end is npos, which Blank clamps. Blanking keeps the length of
        // the text, so later indices stay valid.
        Blank(text, i, end);
        i = std::min(end, text.size());
    }
    return text;
}

/// Words, "::", and every other mark on its own.
std::vector<std::string> Tokens(const std::string& code) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < code.size();) {
        if (IsWordChar(code[i])) {
            const std::size_t start = i;
            while (i < code.size() && IsWordChar(code[i])) ++i;
            tokens.emplace_back(code, start, i - start);
        } else if (code.compare(i, 2, "::") == 0) {
            tokens.emplace_back("::");
            i += 2;
        } else {
            // One mark per token splits >> into two, which SkipTemplateParameters relies on to
            // close nested lists.
            if (!std::isspace(static_cast<unsigned char>(code[i]))) tokens.emplace_back(1, code[i]);
            ++i;
        }
    }
    return tokens;
}

bool IsIdentifier(const std::string& token) {
    return !token.empty() && !std::isdigit(static_cast<unsigned char>(token[0])) && IsWordChar(token[0]);
}

struct Scope {
    enum class Kind { Namespace, Type, Other };
    Kind kind = Kind::Other;
    /// The namespace that the scope is in, or is.
    std::string space;
    /// For a type, its name from the outermost type on.
    std::string type;
    /// The types defined directly in it are listed.
    bool lists = false;
};

/// Reads the tokens of a declaration up to its opening brace, and says what the brace opens.
class Head {
public:
    Head(const std::vector<std::string>& tokens, const Scope& outer) : words(tokens), outer(outer) {}

    Scope Opened() {
        // Whatever opens inside a function body or an initialiser is Other as well, which keeps
        // local types out.
        if (outer.kind == Scope::Kind::Other) return {};
        if (At("inline") && At("namespace", 1)) ++i;
        if (At("namespace")) return Namespace();
        while (At("template")) SkipTemplateParameters();
        if (At("class") || At("struct") || At("union") || At("enum")) return Type();
        return {};
    }

private:
    bool At(std::string_view word, std::size_t ahead = 0) const {
        return i + ahead < words.size() && words[i + ahead] == word;
    }

    Scope Namespace() {
        std::string name;
        for (++i; i < words.size(); ++i) name += words[i];
        if (outer.kind != Scope::Kind::Namespace) return {};
        // An unnamed namespace does not list, nor does one inside a namespace that has a space but
        // does not list. The file scope does not list either, but its space is empty, so a named
        // namespace directly in it still does.
        const bool anonymous = name.empty() || (!outer.space.empty() && !outer.lists);
        const std::string space = outer.space.empty() ? name : outer.space + "::" + name;
        return {Scope::Kind::Namespace, space, {}, !anonymous};
    }

    void SkipTemplateParameters() {
        ++i;
        // For template <typename T = A<int>> depth goes 1, 2, 1, 0, and i ends just after the last
        // mark.
        for (int depth = 0; i < words.size(); ++i) {
            if (words[i] == "<") ++depth;
            if (words[i] == ">" && --depth == 0) break;
        }
        ++i;
    }

    Scope Type() {
        if (At("enum") && (At("class", 1) || At("struct", 1))) ++i;
        ++i;
        while (At("[")) {
            while (i < words.size() && !(At("]") && At("]", 1))) ++i;
            i += 2;
        }
        // An unnamed type has no name to list it by.
        if (i >= words.size() || !IsIdentifier(words[i])) return {Scope::Kind::Type, outer.space, {}, false};
        const std::string& name = words[i];
        // Anything else after the name makes a specialisation, a function or a variable.
        if (i + 1 != words.size() && !At(":", 1) && !At("final", 1)) return {};
        const std::string type = outer.kind == Scope::Kind::Type ? outer.type + "::" + name : name;
        return {Scope::Kind::Type, outer.space, type, outer.lists};
    }

    const std::vector<std::string>& words;
    const Scope& outer;
    std::size_t i = 0;
};

bool IsAccessLabel(const std::vector<std::string>& head) {
    return head.size() == 1 && (head[0] == "public" || head[0] == "protected" || head[0] == "private");
}

}  // namespace

void TypeLister::Read(std::string_view source) {
    std::vector<Scope> scopes{{Scope::Kind::Namespace, {}, {}, false}};
    std::vector<std::string> head;
    for (const std::string& token : Tokens(CodeOnly(source))) {
        if (token == "{") {
            Scope opened = Head(head, scopes.back()).Opened();
            if (opened.kind == Scope::Kind::Type && scopes.back().lists && !opened.type.empty()) {
                types.emplace(opened.space, opened.type);
            }
            scopes.push_back(std::move(opened));
            head.clear();
        } else if (token == "}") {
            // The file scope stays on the stack, so scopes.back() is valid even after a surplus
            // closing brace.
            if (scopes.size() > 1) scopes.pop_back();
            head.clear();
        } else if (token == ";" || (token == ":" && IsAccessLabel(head))) {
            // A label such as public: would otherwise stay at the front of the next declaration,
            // and Opened would not see the class or struct behind it.
            head.clear();
        } else {
            head.push_back(token);
        }
    }
}

}  // namespace quorvex::types
