// The services library; its classes land here.
namespace KestroServices {
int placeholder()
{
    return 0;
}
} // namespace KestroServices
