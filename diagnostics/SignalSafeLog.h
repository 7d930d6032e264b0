#pragma once

// One log line written from inside a signal handler: the time stamp, " : " and
// the message go to the log file through a duplicate of its descriptor taken
// beforehand, and the echo "stamp:message" to standard error, as the log's
// message handler writes them. Plain write calls, no allocation, no lock.
class SignalSafeLog
{
public:
    // Not in a handler: duplicates the descriptor (the log may close its own)
    // and notes the local time's offset from UTC. -1 writes to stderr only.
    static void setFileDescriptor(int fd);
    static void write(const char *message);
};
