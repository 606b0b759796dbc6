// Starts the C++ library, as any C++ program does, and nothing else.
#include <iostream>

int main() {}
