// The program's own start-up, for the start-up measures (the first-paint probe is linked in).
#include "shell/program.h"

int main(int argc, char* argv[])
{
    return vexlore::RunProgram(argc, argv);
}
