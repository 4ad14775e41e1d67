/*
 * Holds the small text, number and file helpers that the baker shares. They keep no state and
 * don't depend on each other's order of calls; parseNumber() reports bad input as an empty
 * optional, while the two file functions throw.
 */
#include "Text.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace lumo::bake {

Words split(std::string_view text, std::string_view separators) {
    Words words;
    for (size_t at = text.find_first_not_of(separators); at != text.npos;) {
        // At the last word `end` is npos: substr then stops at the end of the text, and the next
        // search finds nothing. With separators of blank and comma, ` a,,b` gives `a` and `b`.
        const size_t end = text.find_first_of(separators, at);
        words.emplace_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
    return words;
}

std::string join(const Words& words, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += separator;
        text += words[i];
    }
    return text;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

bool matches(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // `rest` may reach the end of the name, because a star can also stand for nothing: `tail*`
    // fits `tail`.
    for (size_t rest = star; rest <= name.size(); ++rest) {
        if (matches(pattern.substr(star + 1), name.substr(rest))) return true;
    }
    return false;
}

bool isNameLetter(char c) {
    // std::isalnum is undefined for negative values, which a plain char may have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::optional<double> parseNumber(std::string_view text) {
    // from_chars accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so `12px` is no number. from_chars also reads `inf` and
    // `nan`, which are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatNumber(double value, int decimals) {
    // The largest double has 309 digits before the point, which leaves room for the sign, the
    // point and over 80 decimals.
    char buffer[400];
    char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    // 1.5 goes from `1.500000` to `1.5`, and 2 from `2.000000` by way of `2.` to `2`. Without a
    // point the zeros count, as in `100`.
    if (contains(text, ".")) text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

double rounded(double value) {
    // Adding 0.0 turns a negative zero, as from -0.00001, into a plain one.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::string bytes(std::filesystem::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail to reach the disk only at this point, so the check comes after
    // closing.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace lumo::bake
