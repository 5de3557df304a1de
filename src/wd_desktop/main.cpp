// The desktop companion's entry point.

#include "wd_desktop/start_up.h"

int main(int argc, char** argv) { return wd_desktop::runApplication(argc, argv); }
