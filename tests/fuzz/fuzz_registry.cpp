// Fuzz harness of the registry reader: any bytes in a root file read without a
// crash, and the next write succeeds, keeps what could be read and keeps a
// damaged file aside whole.

#include "platform/Registry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace {

// Plays one input as the current user's root file in a private temporary folder, reads from it,
// writes an unrelated value through the registry and compares what is readable before and after.
// storeFolder() has to run before the first registry call, because it sets the folder in the
// environment and silences the reports. A failed check aborts the process, which is how a fuzzer
// notices it.
void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_registry: %s\n", what);
        std::abort();
    }
}

void ignoreReport(const std::string &)
{
}

std::string contentOf(const std::string &path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// The names are gathered before the caller acts on them, so it can delete files without changing a
// folder that is still being read. A folder that cannot be opened gives an empty list.
std::vector<std::string> filesIn(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *directory = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(directory);
    }
    return names;
}

const std::string &storeFolder()
{
    static const std::string folder = [] {
        const char *base = std::getenv("TMPDIR");
        // TMPDIR is used only when it is an absolute path. mkdtemp replaces the X's in place, so
        // the pattern must be a writable buffer and holds the real folder name afterwards.
        std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/fuzz-registry-XXXXXX";
        require(::mkdtemp(&pattern[0]) != nullptr, "no temporary folder");
        ::setenv("LUMERIS_REGISTRY_DIR", pattern.c_str(), 1);
        Registry::setReporter(ignoreReport);
        return pattern;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using Root = Registry::Root;
    using View = Registry::View;
    const std::string &folder = storeFolder();
    // The folder is shared by every input of the process. Files left by the previous one would mix
    // with this input and be counted as its copies below.
    for (const std::string &name : filesIn(folder))
        ::unlink((folder + "/" + name).c_str());

    const std::string path = Registry::rootFilePath(Root::CurrentUser);
    const std::string input(reinterpret_cast<const char *>(data), size);
    {
        // The inner block closes the stream, so the bytes are handed over before the registry
        // opens the file.
        std::ofstream stream(path, std::ios::binary);
        stream.write(input.data(), static_cast<std::streamsize>(input.size()));
        require(static_cast<bool>(stream), "cannot write the input");
    }

    // Reads answer whatever they answer, without a crash.
    const std::vector<std::string> before = Registry::valueNames(Root::CurrentUser, View::Default, "Software\\K");
    Registry::Value value;
    Registry::readValue(Root::CurrentUser, View::Bits32, "Software\\K", "", value);
    Registry::keyExists(Root::LocalMachine, View::Bits32, "Software\\K");

    // Written under a different key than the one listed before and after, so the new value itself
    // cannot make the two lists differ.
    require(Registry::setString(Root::CurrentUser, View::Default, "Software\\Fuzz", "Name", "value"),
            "a value could not be written");
    std::string text;
    require(Registry::readString(Root::CurrentUser, View::Default, "Software\\Fuzz", "Name", text) && text == "value",
            "the written value was not read back");
    const std::vector<std::string> after = Registry::valueNames(Root::CurrentUser, View::Default, "Software\\K");
    require(after == before, "values that could be read were lost");

    // A damaged input is kept aside whole; there is at most one copy of it.
    int copies = 0;
    // An input that was not set aside matches no name here and passes with 0 copies; one that was
    // must match byte for byte.
    for (const std::string &name : filesIn(folder)) {
        if (name.find(".damaged") != std::string::npos) {
            ++copies;
            require(contentOf(folder + "/" + name) == input, "the damaged file was not kept whole");
        }
    }
    require(copies <= 1, "more than one copy of one input");
    return 0;
}
