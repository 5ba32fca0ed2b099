/*
 * Runs the application object and returns its result as the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv)
{
    return CYKF34App().Main(argc, argv);
}
