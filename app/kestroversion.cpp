// The window library; its classes land here.
namespace KestroApp {
const char *version()
{
    return KESTRO_VERSION;
}
} // namespace KestroApp
