// The dialogs library; its classes land here.
namespace KestroDialogs {
int placeholder()
{
    return 0;
}
} // namespace KestroDialogs
