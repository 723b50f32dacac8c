#pragma once

class QThread;

// Ends the thread's event loop and waits up to timeoutMs for it. A thread
// still running then is taken from its parent and deletes itself when it
// ends, so that destroying its former parent never destroys a running
// thread. True when the thread has stopped.
bool stopOrDetachThread(QThread *thread, unsigned long timeoutMs);
