/*
 * Evaluates the `$` expressions inside a scalar. substitute goes from dollar to dollar and starts
 * an Evaluator behind each, whose final position tells where the plain text goes on. The evaluator
 * has a method for each level of binding; each calls the next tighter one, and all move the one
 * cursor `at`. Values pass between them as Yaml scalars, so a computed number is written as text
 * and read again by the next operation.
 */
#include "Expression.h"

#include <cmath>
#include <utility>

#include "Geometry.h"
#include "Text.h"

namespace lumo::bake {
namespace {

// Reads by recursive descent, from the loosest binding to the tightest.
class Evaluator {
public:
    // Holds references, `text` among them, so the scalar and the parameters must outlive the
    // evaluator.
    Evaluator(const Yaml& source, const Parameters& parameters, size_t start)
        : source(source), parameters(parameters), text(source.scalar), at(start) {}

    size_t position() const { return at; }

    // An opening bracket starts a whole expression. Otherwise only a run of name letters is read,
    // and an operator after it stays plain text.
    Yaml afterDollar() {
        if (at < text.size() && text[at] == '(') return primary();
        return parameter(word());
    }

private:
    // Both branches are read whatever the condition says, since reading is what moves the cursor.
    // An unknown parameter fails even in the branch that is not chosen.
    Yaml choice() {
        Yaml condition = logic();
        if (!take("?")) return condition;
        Yaml yes = choice();
        expect(":");
        Yaml no = choice();
        return condition.truthy() ? yes : no;
    }

    // The right side stands first in `||` so that it is read even when the left is already true.
    // Swapped, the short circuit would leave it in the text. The word operators include a space,
    // so that a longer name is not cut.
    Yaml logic() {
        Yaml value = conjunction();
        while (take("||") || take("or ")) value = make(conjunction().truthy() || value.truthy());
        return value;
    }

    Yaml conjunction() {
        Yaml value = comparison();
        while (take("&&") || take("and ")) value = make(comparison().truthy() && value.truthy());
        return value;
    }

    Yaml comparison() {
        // `not` covers a whole comparison, while `!` covers one primary: `not a == b` negates the
        // equality, `!a == b` negates only a.
        if (take("not ")) return make(!comparison().truthy());
        const Yaml left = sum();
        if (take("==")) return make(same(left, sum()));
        if (take("!=")) return make(!same(left, sum()));
        // The two-letter signs come before `<` and `>`, which would match their first letter and
        // leave the `=` behind.
        if (take("<=")) return make(left.number() <= sum().number());
        if (take(">=")) return make(left.number() >= sum().number());
        if (take("<")) return make(left.number() < sum().number());
        if (take(">")) return make(left.number() > sum().number());
        return left;
    }

    // Works from the left, so 10 - 4 - 3 is 6 - 3 = 3.
    Yaml sum() {
        Yaml value = product();
        while (true) {
            if (take("+")) {
                value = make(value.number() + product().number());
            } else if (take("-")) {
                value = make(value.number() - product().number());
            } else {
                return value;
            }
        }
    }

    Yaml product() {
        Yaml value = primary();
        while (true) {
            if (take("*")) {
                value = make(value.number() * primary().number());
            } else if (take("/")) {
                value = make(value.number() / primary().number());
            } else if (take("%")) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = make(std::fmod(value.number(), primary().number()));
            } else {
                return value;
            }
        }
    }

    Yaml primary() {
        if (take("-")) return make(-primary().number());
        if (take("!")) return make(!primary().truthy());
        if (take("$")) return afterDollar();
        if (take("'")) return literal('\'');
        if (take("\"")) return literal('"');
        if (take("(")) {
            Yaml value = choice();
            expect(")");
            return value;
        }
        // The failed takes above have already skipped the spaces, so text[at] is the first
        // character of the token. The cast is needed because isdigit is undefined for negative
        // chars.
        if (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.')) {
            // At the end of the text the search gives npos, which min turns into the text's size.
            // `start` keeps the old cursor.
            const size_t start = std::exchange(at, std::min(text.size(), text.find_first_not_of("0123456789.", at)));
            return make(Yaml::of(text.substr(start, at - start), source.where).number());
        }
        const std::string name = word();
        // These words are values here even if a parameter bears the same name.
        if (name == "true" || name == "false") return Yaml::of(name, source.where);
        return take("(") ? call(name) : parameter(name);
    }

    // With one argument b equals a, so min(3) is 3. Angles are in degrees: sin(30) is 0.5. The
    // name is checked only after the arguments have been read.
    Yaml call(const std::string& name) {
        const double a = choice().number();
        const double b = take(",") ? choice().number() : a;
        expect(")");
        if (name == "sin") return make(std::sin(radians(a)));
        if (name == "cos") return make(std::cos(radians(a)));
        if (name == "abs") return make(std::abs(a));
        if (name == "sqrt") return make(std::sqrt(a));
        if (name == "floor") return make(std::floor(a));
        if (name == "min") return make(std::min(a, b));
        if (name == "max") return make(std::max(a, b));
        source.fail("unknown function " + inQuotes(name));
    }

    // The cursor stands behind the opening quote and ends behind the closing one. There is no
    // escape, but one kind of quote may hold the other.
    Yaml literal(char quote) {
        const size_t end = text.find(quote, at);
        if (end == text.npos) broken();
        const size_t start = std::exchange(at, end + 1);
        return Yaml::of(text.substr(start, end - start), source.where);
    }

    Yaml parameter(const std::string& name) const {
        const auto found = parameters.find(name);
        if (found == parameters.end()) source.fail("unknown parameter " + inQuotes(name));
        return found->second;
    }

    std::string word() {
        const size_t start = at;
        while (at < text.size() && isNameLetter(text[at])) ++at;
        if (at == start) broken();
        return text.substr(start, at - start);
    }

    // If the left side is a number, both are compared as numbers, so 1.0 equals 1; a number never
    // equals a word. Otherwise the texts must match exactly.
    static bool same(const Yaml& a, const Yaml& b) {
        const auto number = parseNumber(a.scalar);
        return number ? number == parseNumber(b.scalar) : a.scalar == b.scalar;
    }

    // Skips spaces even if the sign is not there. `at` never passes the end of the text, where
    // compare would throw.
    bool take(std::string_view sign) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (text.compare(at, sign.size(), sign) != 0) return false;
        at += sign.size();
        return true;
    }

    void expect(std::string_view sign) {
        if (!take(sign)) broken();
    }

    // Keeps the place of the source, so a later complaint about a computed value still points to
    // the scalar. A bool arrives as 1 or 0.
    Yaml make(double value) const { return Yaml::of(formatNumber(value, 9), source.where); }
    [[noreturn]] void broken() const { source.fail("broken expression in " + inQuotes(text)); }

    const Yaml& source;
    const Parameters& parameters;
    const std::string& text;
    size_t at;
};

}  // namespace

// With n = 2, "icon_$(n+1).png" copies "icon_", adds "3", moves on to position 11 and ends with
// ".png".
Yaml substitute(const Yaml& scalar, const Parameters& parameters) {
    const std::string& text = scalar.scalar;
    Yaml result = Yaml::of("", scalar.where);
    size_t at = 0;
    for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$', at)) {
        Evaluator evaluator(scalar, parameters, dollar + 1);
        const Yaml value = evaluator.afterDollar();
        // An expression that fills the whole scalar is handed back as it is, so a list or map
        // survives, and so does its own place.
        if (dollar == 0 && evaluator.position() == text.size()) return value;

        Words words;
        for (const Yaml* item : value.each()) words.push_back(item->text());
        result.scalar += text.substr(at, dollar - at) + join(words);
        at = evaluator.position();
        // A name that was handed in belongs to the folder of whoever handed it in.
        const bool isName = !value.scalar.empty() && !parseNumber(value.scalar);
        // If several such names are mixed into one text, the last decides the place.
        if (isName && value.where.file != scalar.where.file) result.where = value.where;
    }
    result.scalar += text.substr(at);
    return result;
}

}  // namespace lumo::bake
