// The view of how many clients, and how many policy records of each class, the office holds.
#pragma once

// Waits for one key.
void show_database_makeup();
