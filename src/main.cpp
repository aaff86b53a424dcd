/*
 * Creates the application object, then returns startup::run's result as the exit code.
 */
#include "platform/ui/application.h"
#include "startup.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv);
    return startup::run(app);
}
