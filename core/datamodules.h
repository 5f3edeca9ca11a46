#pragma once
// Creates the eight data modules in their order of start-up, each into its global instance, and
// frees them at the end of the run.
namespace DataModules {
// Throws when a module cannot be created (the connection, or a dataset active at load); the
// modules created so far are freed again.
void createAll();
void destroyAll();
}
