#include "app/CommandLine.h"
#include "app/play/PlaySession.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f) a write then fails with an error the settings store reports as a
    // failed save, instead of the kernel's signal ending the game and taking the unsaved progress with it.
    std::signal(SIGXFSZ, SIG_IGN);
    return sitework::runCommandLine(argc, argv, std::cout, std::cerr, sitework::PlaySession::launch);
}
