/*
 * Passes the arguments, standard streams and window launcher to runCommandLine, whose result is
 * the exit code.
 */
#include "app/CommandLine.h"
#include "app/play/PlaySession.h"

#include <iostream>

int main(int argc, char** argv) {
    return sitework::runCommandLine(argc, argv, std::cout, std::cerr, sitework::PlaySession::launch);
}
