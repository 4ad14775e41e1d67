#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::bake {

using Words = std::vector<std::string>;

// The pieces between any of the separators; empty ones are dropped.
Words split(std::string_view text, std::string_view separators = " \t\r\n");
std::string join(const Words& words, std::string_view separator = " ");
std::string trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view piece);
// Whether `name` fits a pattern in which `*` stands for anything.
bool matches(std::string_view pattern, std::string_view name);
// A letter, digit or underscore of ASCII.
bool isNameLetter(char c);
std::string inQuotes(std::string_view text);

std::optional<double> parseNumber(std::string_view text);
std::string formatNumber(double value, int decimals = 6);
// Four decimals are enough for the pack, and keep its records short.
double rounded(double value);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumo::bake
