// main window pending
