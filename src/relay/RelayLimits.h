#pragma once

/// What one relay allows. Each is an option of the program.
struct RelayLimits {
    static constexpr int MostClients = 4000;

    int Clients = MostClients;
    int ClientsPerAddress = 16; ///< 127.0.0.1 is exempt.
    int MessageBytes = 1400;
    int MessagesPerSecond = 200; ///< Of one client, which may save up two seconds' worth.
};
