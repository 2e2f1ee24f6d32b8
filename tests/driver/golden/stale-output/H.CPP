SILENT: the compiler takes no such name
