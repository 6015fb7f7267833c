// Keeps the target alive until it has a source of its own.
