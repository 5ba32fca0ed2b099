#include "launcher/launcher.h"

int main(int argc, char** argv)
{
    return MyApp().Run(CStringArray(argv + std::min(argc, 1), argv + argc));
}
