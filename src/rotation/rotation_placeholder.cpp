// Rotation starts here.
