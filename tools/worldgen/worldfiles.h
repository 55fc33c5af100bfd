// The world generator's reading and writing of files, shared by its builders: text sources read
// line by line, little-endian binary output, and files that appear whole or not at all.
//
// A source error ends the program (exit code 1) with the file and line in the message; the
// generator never goes on with half a source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace WorldFiles
{
// Prints "worldgen: <text>" and ends the program with exit code 1.
[[noreturn]] void Fail(const std::string& sText);
// Prints "worldgen: warning: <text>" and goes on.
void Warn(const std::string& sText);

std::string Trim(const std::string& s);
// The trimmed pieces between the separators.
std::vector<std::string> Split(const std::string& s, char c);
// The trimmed lines of the file, a comment ('#' first) or blank line as an empty one, so that
// index + 1 stays the line number. Fails when the file cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// The whole text must be the number.
double ToDouble(const std::string& s, const std::string& sWhere);

void Put16(std::vector<uint8_t>& v, uint32_t x);
void Put32(std::vector<uint8_t>& v, uint32_t x);
// Four characters of a chunk or format tag.
void PutTag(std::vector<uint8_t>& v, const char* pTag);

// Written to a temporary name beside it and renamed into place; the folders are made.
void WriteFile(const std::filesystem::path& path, const std::string& data);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& data);
} // namespace WorldFiles
