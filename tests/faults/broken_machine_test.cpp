/*
 * Runs a copy of the built game as a child process on a machine where something is missing or
 * spoilt, and judges it by what it prints and by its exit code. The fixture lays out a program and
 * assets of the test's own in a temporary folder; a test then changes the environment, the files
 * or the mounts and calls run, which hands back an Outcome. The child inherits the environment and
 * the mount namespace at fork, so such changes must come before run. Environment changes also
 * outlast a test that shares its process with later ones.
 */
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/prefs/prefs.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The real program, with assets of its own to spoil.
class BrokenMachine : public testing::Test {
protected:
    struct Outcome {
        // Standard output and standard error mixed, as both go into one pipe.
        std::string said;
        int exitCode = -1;  ///< stays so after a crash
    };

    // The paths declared below are already set when this body runs. The data folder is not created
    // here; tests that need it beforehand make it themselves.
    BrokenMachine() {
        fs::create_directory(program.parent_path());
        fs::copy_file(programFolder() / "quillmoss", program);
        fs::copy(assetPath(""), assets, fs::copy_options::recursive);
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("ALSOFT_DRIVERS", "null", true);
    }

    // Cuts from the untouched original, so cutting a file twice does not add up. The unnamed
    // stream closes at the end of the statement, so the short file is complete before a game
    // starts.
    void cutShort(const std::string& file, std::size_t bytes) const {
        std::ofstream(assets / file) << readAsset(assetPath(file)).substr(0, bytes);
    }

    /// Runs the game until it ends, and closes it as a player would, `linger` after it has first said `lastWords`.
    Outcome run(std::string_view lastWords = {}, std::chrono::seconds linger = {}) const {
        int output[2];
        // Close-on-exec drops both pipe ends in the game. The copies that dup2 makes do not carry
        // the flag, so its two output streams stay open.
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        const pid_t game = fork();
        if (game < 0) throw std::runtime_error("cannot fork");
        if (game == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            // The alarm survives exec. A game killed by it counts as crashed and leaves exitCode
            // at -1.
            alarm(120);  // ends a game that never says them
            execl(program.c_str(), "quillmoss", "--offline", "--size", "320x240", "--data-dir", data.c_str(), nullptr);
            // Reached only if execl failed. Unlike exit, _exit does not flush buffers or run exit
            // handlers inherited from the test process.
            _exit(127);
        }
        // While this process held a writing end, read would never report the end of the output and
        // the loop below would hang.
        close(output[1]);

        Outcome outcome;
        // Reading single letters lets the last words be noticed as soon as they are complete. The
        // loop goes on after the signal until the pipe closes, so what the game says while closing
        // is kept too.
        for (char letter = 0; read(output[0], &letter, 1) == 1;) {
            outcome.said += letter;
            if (lastWords.empty() || !outcome.said.ends_with(lastWords)) continue;
            // Emptied so that the signal is sent once, even if the words come again.
            lastWords = {};
            std::this_thread::sleep_for(linger);
            kill(game, SIGTERM);
        }
        close(output[0]);
        int status = 0;
        waitpid(game, &status, 0);
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        return outcome;
    }

    /// Gives this test's process, and the games it starts, mounts of their own; false where the system allows none.
    static bool ownMounts() {
        if (unshare(CLONE_NEWNS) != 0) {
            // Read before entering a user namespace, where the ids stay unmapped until the maps
            // are written. User 1000 gives the line "0 1000 1": one id, root inside and 1000
            // outside.
            const std::string user = std::to_string(geteuid());
            const std::string group = std::to_string(getegid());
            // Without privileges, the kernel accepts gid_map only after setgroups has been denied,
            // so the order of these writes matters.
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeFile("/proc/self/setgroups", "deny") ||
                !writeFile("/proc/self/uid_map", "0 " + user + " 1") ||
                !writeFile("/proc/self/gid_map", "0 " + group + " 1")) {
                return false;
            }
        }
        // Makes every mount private, so that what a test mounts does not spread to the rest of the
        // system.
        return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    const TemporaryFolder folder;
    const fs::path program = folder.path() / "bin/quillmoss";
    const fs::path assets = folder.path() / "assets";
    const fs::path data = folder.path() / "data";
};

TEST_F(BrokenMachine, WithoutOpenGLES3TheGameSaysSoOnceAndFails) {
    setenv("SDL_VIDEODRIVER", "dummy", true);
    const Outcome outcome = run();
    EXPECT_THAT(outcome.said, HasSubstr("needs OpenGL ES 3.0"));
    EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << outcome.said;
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST_F(BrokenMachine, WithoutASoundDeviceTheGameStartsSilentAndSaysSoInOneLine) {
    // A sound card that is named but missing, as on a machine without one, whatever this one has.
    const fs::path soundSetup = folder.path() / "sound.conf";
    // The exclamation mark makes ALSA replace an earlier definition of the default device instead
    // of adding to it.
    std::ofstream(soundSetup) << "pcm.!default { type hw card \"missing\" }\n";
    setenv("ALSA_CONFIG_PATH", soundSetup.c_str(), true);
    unsetenv("ALSOFT_LOGLEVEL");
    for (const char* drivers : {"none", "alsa"}) {
        setenv("ALSOFT_DRIVERS", drivers, true);
        const Outcome outcome = run("SKIPPING BACKEND");
        EXPECT_THAT(outcome.said, testing::StartsWith("warning: No sound device was found: the game runs silent.\n"))
            << drivers;
        EXPECT_THAT(outcome.said, testing::Not(testing::ContainsRegex("error|ALSA|AL lib"))) << outcome.said;
        EXPECT_EQ(outcome.exitCode, 0);
    }
    unsetenv("ALSA_CONFIG_PATH");
}

TEST_F(BrokenMachine, AProblemThatEndsTheStartIsShownInABoxToo) {
    // Without a display, SDL asks the desktop's dialogue program for the box: this one notes what it was to show, and
    // fails as the real one would.
    const fs::path tools = folder.path() / "tools";
    const fs::path shown = folder.path() / "shown";
    fs::create_directory(tools);
    // Answers a version query with success. For other calls it appends the argument after --text
    // to the notes, so a box shown twice would double the text and fail the comparison.
    std::ofstream(tools / "zenity") << "#!/bin/sh\n"
                                    << "[ \"$1\" = --version ] && echo 3.44.0 && exit 0\n"
                                    << "while [ $# -gt 0 ]; do [ \"$1\" = --text ] && printf %s \"$2\" >>'"
                                    << shown.string() << "'; shift; done\nexit 1\n";
    fs::permissions(tools / "zenity", fs::perms::owner_all);
    setenv("PATH", (tools.string() + ":" + std::getenv("PATH")).c_str(), true);
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), true);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");

    const fs::path data = folder.path() / "data";
    fs::create_directory(data);
    // The lock lasts until the caller closes the returned descriptor, so that must wait until run
    // is over.
    const auto holdData = [&] {
        const int held = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        return held;
    };
    const std::string alreadyRunning = "Quillmoss is already running with the data folder " + data.string() + ".";

    unsetenv("SDL_VIDEODRIVER");
    int held = holdData();
    Outcome outcome = run();
    close(held);
    EXPECT_EQ(outcome.said, "error: " + alreadyRunning + " Close it, or choose another folder with --data-dir.\n");
    EXPECT_EQ(readFile(shown), alreadyRunning + "\nClose it, or choose another folder with --data-dir.");
    EXPECT_EQ(outcome.exitCode, 1);

    // The script appends, so old notes must go before the next run.
    fs::remove(shown);
    outcome = run();
    EXPECT_EQ(outcome.said, "error: Cannot open a window: no display was found.\n");
    EXPECT_EQ(readFile(shown), "Cannot open a window: no display was found.");
    EXPECT_EQ(outcome.exitCode, 1);

    // A driver that draws nowhere has nobody to close a box either.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    fs::remove(shown);
    held = holdData();
    outcome = run();
    close(held);
    EXPECT_THAT(outcome.said, HasSubstr(alreadyRunning));
    EXPECT_FALSE(fs::exists(shown));
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST_F(BrokenMachine, ADamagedSpriteOrFontIsNamedOnce) {
    const std::string files[] = {"sprites/button_green.png", "sprites/button_green.yaml", "fonts/rounded.ttf"};
    for (const std::string& file : files) cutShort(file, 5);
    // The extra second leaves time for the other two names, and for repeats, to appear.
    const Outcome outcome = run(files[0], std::chrono::seconds(1));
    for (const std::string& file : files) {
        EXPECT_THAT(outcome.said, HasSubstr(file));
        EXPECT_EQ(outcome.said.find(file), outcome.said.rfind(file)) << outcome.said;
    }
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(BrokenMachine, ADamagedFileIsNamedAndCrashesNothing) {
    for (const std::string file : {"models/dog_00.glb", "sprites/button_green.png", "sounds/menu_theme.wav"}) {
        cutShort(file, 30);
        const Outcome outcome = run(file);
        EXPECT_THAT(outcome.said, testing::ContainsRegex("error: [^\n]*" + file));
        // Any exit code will do, but -1 would mean that a signal ended the game.
        EXPECT_NE(outcome.exitCode, -1) << file;
        // Mended again, so that each round has a single damaged file.
        fs::copy_file(assetPath(file), assets / file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(BrokenMachine, AReadOnlyOrFullDataFolderIsNamedInWordsAndKeepsTheSave) {
    if (!ownMounts()) GTEST_SKIP() << "this system lets the test mount no folder";
    struct Case {
        bool readOnly;
        std::string said;
        int exitCode;
    };
    const Case cases[] = {
        {true, "Quillmoss cannot keep your progress in the folder {}: the folder is read-only.", 1},
        {false, "Your progress cannot be saved in the folder {}: the disk is full.", 0},
    };
    fs::create_directory(data);
    for (const auto& [readOnly, said, exitCode] : cases) {
        ASSERT_EQ(mount("tmpfs", data.c_str(), "tmpfs", 0, "size=32k"), 0) << std::strerror(errno);
        {
            // The scope ends both objects before the remount, which the kernel refuses while a
            // file there is open for writing.
            const DataFolder saved(data);
            Prefs(saved).setInt("gold", 500);
        }
        if (readOnly) {
            ASSERT_EQ(mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        }

        const Outcome outcome = run("keeps trying.", std::chrono::seconds(1));
        EXPECT_THAT(outcome.said, HasSubstr(fmt::format(fmt::runtime(said), data.string())));
        EXPECT_THAT(outcome.said, testing::Not(HasSubstr("I/O error")));
        EXPECT_EQ(outcome.exitCode, exitCode) << outcome.said;
        if (!readOnly) {
            const DataFolder after(data);
            EXPECT_EQ(Prefs(after).getInt("gold"), 500);
        }
        // Detaches even a busy mount, so the next case starts on an empty one of its own.
        umount2(data.c_str(), MNT_DETACH);
    }
}

}  // namespace
}  // namespace qm
