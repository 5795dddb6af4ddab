// The console subsystem starts here.
