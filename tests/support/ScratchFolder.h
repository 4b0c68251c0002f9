#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

/// A new, empty folder that is the current one for as long as this object lives.
class FScratchFolder
{
public:
    FScratchFolder()
    {
        std::filesystem::create_directory(Path);
        std::filesystem::current_path(Path);
    }

    ~FScratchFolder()
    {
        std::error_code Ignored;
        std::filesystem::current_path(Former, Ignored);
        std::filesystem::remove_all(Path, Ignored);
    }

    FScratchFolder(const FScratchFolder&) = delete;
    FScratchFolder& operator=(const FScratchFolder&) = delete;

    const std::filesystem::path Path = std::filesystem::temp_directory_path() /
                                       ("tarnwick-" + std::to_string(std::random_device()()));

private:
    const std::filesystem::path Former = std::filesystem::current_path();
};

/// Makes the folders on the way, too.
inline void MakeFile(const std::filesystem::path& Path, const std::string& Text = {})
{
    std::filesystem::create_directories(std::filesystem::absolute(Path).parent_path());
    std::ofstream File(Path);
    File.exceptions(std::ios::failbit);
    File << Text;
}
