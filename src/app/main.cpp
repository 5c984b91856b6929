#include "clientapplication.h"

int main(int argc, char *argv[])
{
    ClientApplication client(argc, argv);
    client.start();
    return client.exec();
}
