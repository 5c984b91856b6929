#pragma once

class Settings;

// The settings and transport defaults the endpoint catalogue shares.
class ServerController final
{
public:
    static constexpr int DefaultConnectTimeoutMs = 5000;

    explicit ServerController(Settings *settings) : m_settings(settings) {}

    Settings *settings() const { return m_settings; }
    int connectTimeoutMs() const { return m_connectTimeoutMs; }
    // Set while the client talks to a demo or test bank rather than the real one.
    bool isDemo() const { return m_demo; }
    void setDemo(bool demo) { m_demo = demo; }

private:
    Settings *m_settings;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    bool m_demo = false;
};
