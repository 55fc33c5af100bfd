// Test helpers for the file layer: a temporary folder removed again after the test, and a
// scoped environment variable (the user folder is found through the environment).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

class CTempFolder
{
public:
    CTempFolder()
    {
        std::string sTemplate = (std::filesystem::temp_directory_path() / "qevtest-XXXXXX").string();
        _sPath = mkdtemp(sTemplate.data());
    }

    ~CTempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(_sPath, error);
    }

    const std::string& Path() const { return _sPath; }
    std::string Join(const std::string& sRelative) const { return _sPath + "/" + sRelative; }

    // Writes the bytes to a file below the folder, making its folders.
    void Put(const std::string& sRelative, const std::string& sBytes) const
    {
        const std::filesystem::path path = Join(sRelative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << sBytes;
    }

    // The bytes of a file below the folder; empty when it is missing.
    std::string Get(const std::string& sRelative) const
    {
        std::ifstream in(Join(sRelative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Has(const std::string& sRelative) const { return std::filesystem::exists(Join(sRelative)); }

private:
    std::string _sPath;
};

// Sets (or with no value, removes) an environment variable for the life of the object.
class CScopedEnvironment
{
public:
    CScopedEnvironment(const char* pName, const char* pValue) : _sName(pName)
    {
        if (const char* pOld = getenv(pName))
            _sOld = pOld;
        if (pValue != nullptr)
            setenv(pName, pValue, 1);
        else
            unsetenv(pName);
    }

    ~CScopedEnvironment()
    {
        if (_sOld)
            setenv(_sName.c_str(), _sOld->c_str(), 1);
        else
            unsetenv(_sName.c_str());
    }

private:
    std::string _sName;
    std::optional<std::string> _sOld;
};
