// Test helper for the programs' runs: the lines of the error channels among the log files of
// a folder and a program's own output. A log line starts with its channel's name and the call
// site ("Error[advisorpool:272]: ..."); the error channels are those whose name ends in
// "Error" (the game's "Error", the engine's "Quendravel Error"), wherever the run routes them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ErrorLogLines
{
// The text is a line of an error channel.
inline bool IsErrorLine(const std::string& sLine)
{
    const std::size_t iSite = sLine.find('[');
    if (iSite == std::string::npos || sLine.find("]: ", iSite) == std::string::npos)
        return false;
    const std::string sChannel = sLine.substr(0, iSite);
    return sChannel.size() >= 5 && sChannel.compare(sChannel.size() - 5, 5, "Error") == 0;
}

// The error lines of the text, each with where it came from in front.
inline void Collect(const std::string& sFrom, const std::string& sText, std::vector<std::string>& asLines)
{
    std::istringstream stream(sText);
    for (std::string sLine; std::getline(stream, sLine);)
    {
        if (!sLine.empty() && sLine.back() == '\r')
            sLine.pop_back();
        if (IsErrorLine(sLine))
            asLines.push_back(sFrom + ": " + sLine);
    }
}

// Every error line of the files in the folder (in name order) and of the output.
inline std::vector<std::string> Find(const std::filesystem::path& logs, const std::string& sOutput)
{
    std::vector<std::filesystem::path> aFiles;
    for (const auto& entry : std::filesystem::directory_iterator(logs))
        if (entry.is_regular_file())
            aFiles.push_back(entry.path());
    std::sort(aFiles.begin(), aFiles.end());
    std::vector<std::string> asLines;
    for (const std::filesystem::path& file : aFiles)
    {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        Collect(file.filename().string(), text.str(), asLines);
    }
    Collect("output", sOutput, asLines);
    return asLines;
}

// One line each, for a test's failure message.
inline std::string Join(const std::vector<std::string>& asLines)
{
    std::string sText;
    for (const std::string& sLine : asLines)
        sText += sLine + "\n";
    return sText;
}
} // namespace ErrorLogLines
